// qebcalc: runs one calculation of the module without windows.
//
//   qebcalc [PROJECT.txt [OUTPUT.txt]]
//
// Reads the project (without one: the defaults of a new project, nothing
// read), runs every step of every simulated year the way the project
// window's calculation runs it, and writes the output file (default
// "Ausgabe.qeb" in the current directory), and "TEarth.qeb" and "anfahr.qeb"
// when the project asks for them: loads generated from the project's load
// description (into a folder of the driver's own, see below),
// the collectors' orientation and losses, the ventilation plant coupled to
// the probes hour by hour. One progress line per simulated year: year,
// lowest and highest fluid temperature. What only the windows can run (the
// sizing of the probe length) is refused. On failure or refusal the error
// text goes to stderr and the exit status is 1.
//
// Its working files (the generated loads, the output while it is written)
// live in a folder of its own under the system's temporary directory, made
// at start and removed at the end, on failure and on an interrupt: the
// engineer's folders receive only the output files named above.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "calc/Arbeitsordner.h"
#include "calc/QEBMOD.h"
#include "calc/QEBMOD_road.h"
#include "calc/TextIO.h"

namespace {

struct YearRange {
  int year = 0;
  double tMin = 1e300;
  double tMax = -1e300;
  bool any = false;
  void Add(double t) {
    tMin = std::min(tMin, t);
    tMax = std::max(tMax, t);
    any = true;
  }
};

void PrintYear(const YearRange& r) {
  if (!r.any) return;
  std::printf("%d\t%s\t%s\n", r.year, qeb::FormatFixed(r.tMin, 0, 3).c_str(), qeb::FormatFixed(r.tMax, 0, 3).c_str());
  std::fflush(stdout);
}

// Refuses, before anything is written, a project whose calculation only the
// windows can make as it asks.
void RefuseWhatOnlyTheWindowsRun() {
  using namespace qeb;
  // A response-test project runs its test at the length entered and sizes
  // nothing, as in the window.
  if ((Laenge_berechnen || Laenge_im_Feld) && !TRTModus)
    throw CalcError(
        "Sondenlaenge berechnen: nur im Programmfenster / probe length sizing: only in the program window");
  if (Systemsimulation && !PlantHasWeather()) throw CalcError(kOhneWetterText);
}

// The driver's own folder for its working files, the program's folder unit
// made under the prefix "qebcalc": removed at the end, on failure and when a
// signal ends the driver.
class Arbeitsordner {
 public:
  static constexpr const char* kLasten = "lasten.qeb";
  static constexpr const char* kAusgabe = "Ausgabe.qeb";

  Arbeitsordner() : ordner_(qeb::ArbeitsordnerAnlegen("qebcalc")) { qeb::ArbeitsordnerBeiSignalEntfernen(ordner_); }
  ~Arbeitsordner() { qeb::ArbeitsordnerEntfernen(ordner_); }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;

  std::string Datei(const std::string& name) const { return ordner_ + "/" + name; }

 private:
  std::string ordner_;
};

// The run of `years` years through the road of the window's calculation:
// the generated loads, the steps, the finish; with `print` one progress line
// per simulated year.
void RunYears(const Arbeitsordner& ordner, int years, bool print) {
  using namespace qeb;
  LastYear = years;
  if (RunGeneratesLoads()) {
    // As the window's run: an hourly file of the project's loads, read by
    // the run row by row.
    if (!Sprungantwort) Zeitschritt = 60;
    const std::string file = ordner.Datei(Arbeitsordner::kLasten);
    GenerateRunLoads(file);
    Systemsimulation = false;
    LastYear = years;
    FileVersion = FileVersionFromLine(kVersionszeile);
    if (readfile) ReopenInputFile();
  }

  const int stepsPerHour = BeginRun(years);
  bool warned = false;
  YearRange range;
  range.year = Jahr;
  YearLoopHooks hooks;
  // Without a user to ask, the run goes on as if "No" was answered.
  hooks.ask = [&](int status) {
    static const char* const kStatusText[] = {
        "Warnung: keine Konvergenz / warning: no convergence",
        "Warnung: Ruecklauftemperatur ausserhalb / warning: return temperature out of range",
        "Warnung: Kollektordurchsatz zu klein / warning: collector flow rate too low"};
    if (!warned && print) std::fprintf(stderr, "%s\n", kStatusText[status - 2]);
    warned = true;
    return false;
  };
  hooks.afterStep = [&](int year, int, int) {
    if (year != range.year) {
      if (print) PrintYear(range);
      range = YearRange{};
      range.year = year;
    }
    range.Add(std::min(TSink, TSource));
    range.Add(std::max(TSink, TSource));
  };
  RunYearLoop(stepsPerHour, hooks);
  if (print) PrintYear(range);
  int finish = -4;
  Simulate(finish);
}

// The finished output goes from the working folder to the file the
// engineer named.
void Abliefern(const std::string& von, const std::string& nach) {
  std::error_code ec;
  std::filesystem::copy_file(von, nach, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw qeb::CalcError("Datei kann nicht geschrieben werden / cannot write file: " + nach);
}

int Run(const Arbeitsordner& ordner, int argc, char** argv) {
  using namespace qeb;
  // As the project window does when it is created: the built-in weather year
  // first, so plant and load models see real weather unless the project
  // brings its own rows.
  UseBuiltInWeather();
  Simulate(-3);
  if (argc >= 2) {
    // Read as the window's open command reads it: the stored rows of a
    // collector or recooler project are its weather, and a ventilation
    // project's rows bring their humidity and radiation too.
    ReadProjectAsOpened(argv[1]);
    TakeStepsOfProject();
    // The project's weather offset applies to the built-in year; stored
    // weather rows are taken as they stand.
    if (!WetterGeladen && Offset != OffsetAktuell) ShiftWeatherData();
  } else {
    readfile = false;
  }
  const std::string ausgabe = argc >= 3 ? std::string(argv[2]) : std::string("Ausgabe.qeb");
  writefile = true;

  // The run writes into the working folder and reads generated loads
  // instead of the project: the project is protected from the output here,
  // where its name is still known.
  if (argc >= 2 && SameFile(ausgabe, Inputfile))
    throw CalcError(" Ausgabefile = Eingabefile !  /  output file = input file ! : " + ausgabe);
  Outputfile = ordner.Datei(Arbeitsordner::kAusgabe);
  RefuseWhatOnlyTheWindowsRun();
  // The project window shows the sink temperature of the generated loads as
  // the source temperature it takes over, not where the saved run ended.
  TSink = TTSink;
  // What the project window derives from the project whenever it takes
  // over its fields.
  SpreadGroundLayers();
  DeriveTransferredInputs();
  DeriveRunInputs();
  const int lastYear = LastYear;
  RunYears(ordner, lastYear, true);
  Abliefern(Outputfile, ausgabe);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "usage: qebcalc [PROJECT.txt [OUTPUT.txt]]\n");
    return 2;
  }
  try {
    const Arbeitsordner ordner;
    try {
      return Run(ordner, argc, argv);
    } catch (...) {
      // The unfinished output is dropped while its folder still stands.
      qeb::AbandonRun();
      throw;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qebcalc: %s\n", e.what());
    return 1;
  }
}
