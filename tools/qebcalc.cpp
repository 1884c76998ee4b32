// qebcalc: runs one calculation of the module without windows.
//
//   qebcalc [PROJECT.txt [OUTPUT.txt]]
//
// Reads the project (without one: the defaults of a new project, nothing
// read), runs every step of every simulated year the way the project
// window's calculation runs it, and writes the output file (default
// "Ausgabe.qeb" in the current directory), and "TEarth.qeb" and "anfahr.qeb"
// when the project asks for them: loads generated from the project's load
// description (into a scratch file beside the output, removed afterwards),
// the collectors' orientation and losses, the ventilation plant coupled to
// the probes hour by hour. One progress line per simulated year: year,
// lowest and highest fluid temperature. What only the windows can run (the
// sizing of the probe length) is refused. On failure or refusal the error
// text goes to stderr and the exit status is 1.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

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
  if (Laenge_berechnen || Laenge_im_Feld)
    throw CalcError(
        "Sondenlaenge berechnen: nur im Programmfenster / probe length sizing: only in the program window");
  // The fields' loads of the alternating mode come only from the load profile.
  if (Aufteilung && !(Lastprofil2 && RunGeneratesLoads()))
    throw CalcError(
        "Wechselbetrieb der Felder nur mit erzeugtem Lastprofil / alternating fields need a generated load profile");
  if (Systemsimulation && !PlantHasWeather()) throw CalcError(kOhneWetterText);
}

// The scratch file of generated loads goes when the run is over, whatever
// its end.
struct ScratchFile {
  std::string name;
  ~ScratchFile() {
    if (!name.empty()) std::remove(name.c_str());
  }
};

// The run of `years` years through the road of the window's calculation:
// the generated loads, the steps, the finish; with `print` one progress line
// per simulated year.
void RunYears(int years, bool print) {
  using namespace qeb;
  LastYear = years;
  ScratchFile loads;
  if (RunGeneratesLoads()) {
    // As the window's run: an hourly file of the project's loads, read by
    // the run row by row.
    if (!Sprungantwort) Zeitschritt = 60;
    const std::string file = Outputfile + ".lasten";
    if (SameFile(file, Inputfile))
      throw CalcError("Lastdatei = Eingabefile / load file = input file: " + file);
    loads.name = file;
    GenerateRunLoads(file);
    Systemsimulation = false;
    LastYear = years;
    FileVersion = FileVersionFromLine(kVersionszeile);
    if (readfile) ReopenInputFile();
  }

  Simulate(-1);
  // Like the run driver: the main run counts its years from 1 whatever a
  // February-peak pre-run left.
  Schrittzaehler = 0;
  Jahr = 1;
  LastYear = years;
  const int stepsPerHour = Zeitschritt >= 59 ? 1 : 60 / std::max(1, Zeitschritt);
  bool warned = false;
  YearRange range;
  range.year = Jahr;
  while (Jahr <= LastYear) {
    Vorlauf = Jahr < LastYear;
    ++Schrittzaehler;
    const int yearOfStep = Jahr;
    RunStep();
    RecordPlantHour(HourOfStep(stepsPerHour));
    if (yearOfStep != range.year) {
      if (print) PrintYear(range);
      range = YearRange{};
      range.year = yearOfStep;
    }
    range.Add(std::min(TSink, TSource));
    range.Add(std::max(TSink, TSource));
    if (Rechenstatus >= 2 && Rechenstatus <= 4) {
      // Without a user to ask, the run goes on as if "No" was answered.
      static const char* const kStatusText[] = {
          "Warnung: keine Konvergenz / warning: no convergence",
          "Warnung: Ruecklauftemperatur ausserhalb / warning: return temperature out of range",
          "Warnung: Kollektordurchsatz zu klein / warning: collector flow rate too low"};
      if (!warned && print) std::fprintf(stderr, "%s\n", kStatusText[Rechenstatus - 2]);
      warned = true;
      Rechenstatus = 1;
    }
  }
  if (print) PrintYear(range);
  int finish = -4;
  Simulate(finish);
}

int Run(int argc, char** argv) {
  using namespace qeb;
  // As the project window does when it is created: the built-in weather year
  // first, so plant and load models see real weather unless the project
  // brings its own rows.
  UseBuiltInWeather();
  Simulate(-3);
  if (argc >= 2) {
    Inputfile = argv[1];
    readfile = true;
    // Read as the window's open command reads it: a ventilation project's
    // rows bring their humidity and radiation too.
    ProjektOeffnen = true;
    try {
      Simulate(-2);
    } catch (...) {
      ProjektOeffnen = false;
      throw;
    }
    ProjektOeffnen = false;
    // The project's weather offset applies to the built-in year; stored
    // weather rows are taken as they stand.
    if (!WetterGeladen && Offset != OffsetAktuell) ShiftWeatherData();
  } else {
    readfile = false;
  }
  if (argc >= 3) Outputfile = argv[2];
  writefile = true;

  // The run reads generated loads instead of the project: the project is
  // protected from the output here, before the run can no longer tell.
  if (argc >= 2 && SameFile(Outputfile, Inputfile))
    throw CalcError(" Ausgabefile = Eingabefile !  /  output file = input file ! : " + Outputfile);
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
  RunYears(lastYear, true);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "usage: qebcalc [PROJECT.txt [OUTPUT.txt]]\n");
    return 2;
  }
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    qeb::AbandonRun();
    std::fprintf(stderr, "qebcalc: %s\n", e.what());
    return 1;
  }
}
