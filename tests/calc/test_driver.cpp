// The command-line driver run as a separate process: a new project's
// defaults, a project read back from a saved output file, the year-jump runs
// of many years, the same-file refusal and a failed run that must leave the
// previous output as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_road.h"
#include "calc/TextIO.h"
#include "tests/support/driver.h"

namespace qeb {
namespace {

namespace fs = std::filesystem;

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(DriverPath())) GTEST_SKIP() << "driver not built: " << DriverPath();
    dir_ = fs::current_path() /
           ("driver_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // A project of the defaults, written by the driver itself, made fast:
  // transient steps and the year jump.
  fs::path MakeProject(const std::string& name) {
    Result r = RunDriver(dir_, {});
    EXPECT_EQ(r.status, 0) << r.err;
    const fs::path p = dir_ / name;
    fs::rename(dir_ / "Ausgabe.qeb", p);
    SetProjectValue(p, "stationaer", "FALSE");
    SetProjectValue(p, "Starttemp", "TRUE");
    SetProjectValue(p, "readfile", "FALSE");
    return p;
  }
  fs::path dir_;
};

TEST_F(DriverTest, NewProjectRunsTheDefaults) {
  const Result r = RunDriver(dir_, {});
  ASSERT_EQ(r.status, 0) << r.err;
  // Three simulated years by default, one progress line each: year, min, max.
  const auto progress = Lines(r.out);
  ASSERT_EQ(progress.size(), 3u) << r.out;
  for (int y = 1; y <= 3; ++y) {
    const auto f = SplitTabs(progress[y - 1]);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], std::to_string(y));
    EXPECT_LE(*ParseReal(f[1]), *ParseReal(f[2]));
  }
  const auto out = Lines(Slurp(dir_ / "Ausgabe.qeb"));
  // 1001 header lines and the rows 0..8760 of the last year.
  ASSERT_EQ(out.size(), 1001u + 8761u);
  EXPECT_EQ(out[0], kVersionszeile);
  EXPECT_EQ(out[1001].substr(0, 2), "0\t");
  EXPECT_EQ(out.back().substr(0, 5), "8760\t");
  EXPECT_FALSE(fs::exists(dir_ / "Ausgabe.qeb.tmp"));
}

TEST_F(DriverTest, OutputReadsBackAsAProject) {
  const fs::path p = MakeProject("projekt.txt");
  SetProjectValue(p, "Sondenlaenge", " 1.37000000000000E+0002");
  SetProjectValue(p, "LastYear", "1");
  const Result r = RunDriver(dir_, {"projekt.txt", "ergebnis.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 1u);
  // The output is a project again: read it with command -3 / -2.
  Simulate(-3);
  Inputfile = (dir_ / "ergebnis.txt").string();
  readfile = true;
  Simulate(-2);
  EXPECT_DOUBLE_EQ(Sondenlaenge, 137.0);
  EXPECT_EQ(LastYear, 1);
  EXPECT_TRUE(Starttemp);
  EXPECT_FALSE(stationaer);
  Eingabedatei.Close();
  // And it runs as a project, also with its hourly rows as loads over
  // several years (the file is reopened at each settling year's end).
  const Result again = RunDriver(dir_, {"ergebnis.txt", "zweite.txt"});
  EXPECT_EQ(again.status, 0) << again.err;
  SetProjectValue(dir_ / "ergebnis.txt", "readfile", "TRUE");
  SetProjectValue(dir_ / "ergebnis.txt", "Starttemp", "FALSE");
  SetProjectValue(dir_ / "ergebnis.txt", "LastYear", "2");
  const Result rows = RunDriver(dir_, {"ergebnis.txt", "dritte.txt"});
  EXPECT_EQ(rows.status, 0) << rows.err;
  EXPECT_EQ(Lines(rows.out).size(), 2u);
  EXPECT_EQ(Lines(Slurp(dir_ / "dritte.txt")).size(), 1001u + 8761u);
}

TEST_F(DriverTest, ManyYearsWithTheYearJump) {
  const fs::path p = MakeProject("projekt.txt");
  struct Case {
    int lastYear;
    std::vector<std::string> years;
  };
  // The default project runs in power mode: year 1, then the last year; in
  // temperature mode the year before the last is simulated as well.
  const Case cases[] = {{1, {"1"}}, {3, {"1", "2", "3"}}, {4, {"1", "4"}}, {30, {"1", "30"}}, {50, {"1", "50"}}};
  const Case temperatureCases[] = {{4, {"1", "3", "4"}}, {30, {"1", "29", "30"}}};
  auto check = [&](const Case& c) {
    SetProjectValue(p, "LastYear", std::to_string(c.lastYear));
    const Result r = RunDriver(dir_, {"projekt.txt", "out.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> years;
    for (const auto& l : Lines(r.out)) years.push_back(SplitTabs(l)[0]);
    EXPECT_EQ(years, c.years);
    const auto out = Lines(Slurp(dir_ / "out.txt"));
    ASSERT_EQ(out.size(), 1001u + 8761u);
    EXPECT_EQ(out[1001].substr(0, 2), "0\t");
    EXPECT_EQ(out.back().substr(0, 5), "8760\t");
    // The output reads back as a project with the run's settings.
    Simulate(-3);
    Inputfile = (dir_ / "out.txt").string();
    readfile = true;
    Simulate(-2);
    Eingabedatei.Close();
    EXPECT_EQ(LastYear, c.lastYear);
    EXPECT_EQ(SchritteProJahr, 8760);
    EXPECT_TRUE(Starttemp);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastYear);
    check(c);
  }
  SetProjectValue(p, "Leistung", "FALSE");
  for (const Case& c : temperatureCases) {
    SCOPED_TRACE(::testing::Message() << c.lastYear << " temperature mode");
    check(c);
    EXPECT_FALSE(Leistung);
  }
}

TEST_F(DriverTest, SameFileIsRefusedBeforeWriting) {
  const fs::path p = MakeProject("x.txt");
  const std::string before = Slurp(p);
  Result r = RunDriver(dir_, {"x.txt", "./x.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Ausgabefile = Eingabefile"), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(p), before);
  // A hard link is the same file under another name.
  fs::create_hard_link(p, dir_ / "link.txt");
  r = RunDriver(dir_, {"x.txt", "link.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Slurp(p), before);
  EXPECT_FALSE(fs::exists(dir_ / "x.txt.tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "link.txt.tmp"));
}

TEST_F(DriverTest, FailedRunKeepsThePreviousOutput) {
  const fs::path p = MakeProject("projekt.txt");
  {
    std::ofstream f(dir_ / "out.txt", std::ios::binary);
    f << "previous project\r\n";
  }
  // An accuracy of 0 would never end the power iteration: refused at -1.
  SetProjectValue(p, "Genauigkeit", " 0.00000000000000E+0000");
  const Result r = RunDriver(dir_, {"projekt.txt", "out.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Genauigkeit"), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(dir_ / "out.txt"), "previous project\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "out.txt.tmp"));
  // A missing project is an error with the module's text, not a crash.
  const Result missing = RunDriver(dir_, {"gibtsnicht.txt", "out.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(Slurp(dir_ / "out.txt"), "previous project\r\n");
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

// The project's extraction power is the power of the run: the writer stores
// the design power as QSource, so a project must not fall back to 1 kW.
TEST_F(DriverTest, ProjectPowerIsThePowerOfTheRun) {
  const fs::path p = MakeProject("projekt.txt");
  SetProjectValue(p, "QSource", " 3.00000000000000E+0000");
  SetProjectValue(p, "LastYear", "1");
  const Result r = RunDriver(dir_, {"projekt.txt", "ergebnis.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto out = Lines(Slurp(dir_ / "ergebnis.txt"));
  ASSERT_EQ(out.size(), 1001u + 8761u);
  for (size_t i = 1002; i < out.size(); i += 997) {
    const auto f = SplitTabs(out[i]);
    ASSERT_GE(f.size(), 5u) << out[i];
    EXPECT_NEAR(*ParseReal(f[3]), 3.0, 1e-9) << out[i];
  }
  Simulate(-3);
  Inputfile = (dir_ / "ergebnis.txt").string();
  readfile = true;
  Simulate(-2);
  EXPECT_DOUBLE_EQ(QSource, 3.0);
  Eingabedatei.Close();
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

// A project file made the way the windows make one before a run: the
// project's header and a year of generated load rows.
void WriteProject(const fs::path& file, const std::function<void()>& set) {
  Simulate(-3);
  UseBuiltInWeather();
  LastYear = 1;
  set();
  Inputfile2 = file.string();
  Simulate(-6);
  Eingabedatei.Close();
  SetProjectValue(file, "LastYear", "1");
}

// A project as the windows save it: the header and the rows of a year's run
// on the loads generated from it (a collector project's rows hold the
// weather the run had).
void WriteSavedProject(const fs::path& file, const std::function<void()>& set) {
  Simulate(-3);
  UseBuiltInWeather();
  LastYear = 1;
  set();
  DeriveTransferredInputs();
  DeriveRunInputs();
  const std::string lasten = file.string() + ".lasten";
  GenerateRunLoads(lasten);
  LastYear = 1;
  readfile = true;
  FileVersion = FileVersionFromLine(kVersionszeile);
  ReopenInputFile();
  writefile = true;
  Outputfile = file.string();
  Simulate(-1);
  Schrittzaehler = 0;
  Jahr = 1;
  while (Jahr <= LastYear) {
    Vorlauf = false;
    ++Schrittzaehler;
    RunStep();
  }
  Simulate(-4);
  Eingabedatei.Close();
  fs::remove(lasten);
}

// The rows of the last simulated year in an output file, hours 1..8760.
std::vector<std::vector<std::string>> HourRows(const fs::path& out) {
  const auto lines = Lines(Slurp(out));
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 1002; i < lines.size(); ++i) rows.push_back(SplitTabs(lines[i]));
  return rows;
}

double Column(const std::vector<std::string>& row, int k) {
  const int i = k < 0 ? static_cast<int>(row.size()) + k : k;
  if (i < 0 || i >= static_cast<int>(row.size())) return std::nan("");
  return ParseReal(row[i]).value_or(std::nan(""));
}

// A heat pump's year of 6000 kWh heating at COP 4 on a field that alternates
// with a second one: the ground gives 6000 x 3/4 = 4500 kWh in the year the
// heating field runs (less about 1 kWh: the first of March's seven hours run
// at the part-load power, 3.5 kW, instead of March's 800 / 31 / 7 kW).
TEST_F(DriverTest, AlternatingFieldsRunTheirGeneratedLoads) {
  const fs::path p = dir_ / "wechsel.txt";
  WriteProject(p, [] {
    AnzahlSonden = 1;
    Sondenlaenge = 150.0;
    Leistung = true;
    Lasteinlesen = false;
    Lastprofil2 = true;
    Aufteilung = true;
    Feld1 = true;
    Jahresheizlast = 6000.0;
    const double monate[13] = {0, 1000, 900, 800, 550, 300, 100, 100, 100, 200, 350, 700, 900};
    for (int m = 1; m <= 12; ++m) Heizlast[m] = monate[m];
    Heizleistung_Vollast = Heizleistung_Teillast = 3.5;
    COP_Heizlast = COP_Volllast = 4.0;
    HeizlastWW = 0.0;
    Heizbandlast = Kuehlbandlast = 0.0;
    TageVollast = TageVollastKuehlung = 0;
    Kuehlleistung = 0.0;
    Jahreskuehllast = 0.0;
  });
  const Result r = RunDriver(dir_, {"wechsel.txt", "out.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto progress = Lines(r.out);
  ASSERT_EQ(progress.size(), 1u) << r.out;
  const auto f = SplitTabs(progress[0]);
  ASSERT_EQ(f.size(), 3u);
  // The ground is cooled by the heating: the fluid does not stand still.
  EXPECT_LT(*ParseReal(f[1]) + 3.0, *ParseReal(f[2])) << progress[0];
  double entzug = 0.0;
  for (const auto& row : HourRows(dir_ / "out.txt")) {
    const double q = Column(row, 3);
    ASSERT_TRUE(std::isfinite(q));
    if (q > 0.0) entzug += q;
  }
  EXPECT_NEAR(entzug, 4500.0 - 1.0, 15.0);
  // The scratch file of the generated loads is gone with the run.
  EXPECT_FALSE(fs::exists(dir_ / "out.txt.lasten"));
}

// Collectors with no heat losses (a1 = a2 = 0) yield in proportion to the
// radiation on them: tilted 45° towards south-west they take the whole
// radiation less 10 % installation losses (0.90), upright 77 % of their
// best yield (77 / 91 x 0.90 = 0.76). Within 2 %: the plant's hours are not
// quite linear in the radiation (the upright collectors see fewer hours above
// the 10 W/m² they start at).
TEST_F(DriverTest, CollectorsYieldWithTheirOrientationAndLosses) {
  const fs::path p45 = dir_ / "solar45.txt";
  WriteSavedProject(p45, [] {
    AnzahlSonden = 1;
    Sondenlaenge = 150.0;
    solar = true;
    // No heating or cooling: what the ground takes is the collectors' heat.
    Lastprofil2 = true;
    Jahresheizlast = Jahreskuehllast = HeizlastWW = Heizbandlast = Kuehlbandlast = 0.0;
    for (int m = 1; m <= 12; ++m) Heizlast[m] = Kuehllast[m] = 0.0;
    Kuehlleistung = 0.0;
    TageVollast = TageVollastKuehlung = 0;
    Freecooling = false;
    WWsolar = false;
    mitRueckkuehler = false;
    a1 = 0.0;
    // Nothing caps what they hand to the brine.
    MaxSondenruecklauf = 90.0;
    a2 = 0.0;
    Azimut = 45.0;
    Neigung = 45.0;
    Koll_Verlustfakt = true;
  });
  // The collectors circulate in the hours the year before found sun: the
  // second year is the one that shows their yield.
  SetProjectValue(p45, "LastYear", "2");
  fs::copy_file(p45, dir_ / "solar90.txt");
  // The tilt shares its line with the store losses.
  SetProjectValue(dir_ / "solar90.txt", "Neigung / Speicherverluste", " 9.00000000000000E+0001");
  auto yield = [&](const std::string& project) {
    const Result r = RunDriver(dir_, {project, "out_" + project});
    EXPECT_EQ(r.status, 0) << r.err;
    double sum = 0.0;
    for (const auto& row : HourRows(dir_ / ("out_" + project))) sum -= std::min(Column(row, 3), 0.0);
    return sum;
  };
  const double y45 = yield("solar45.txt");
  const double y90 = yield("solar90.txt");
  ASSERT_GT(y90, 1000.0) << y45;
  EXPECT_NEAR(y45 / y90, 0.90 / (77.0 / 91.0 * 0.90), 0.02) << y45 << " " << y90;
  std::printf("yield 45: %.1f kWh, 90: %.1f kWh\n", y45, y90);
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

// A ventilation plant warming and cooling the supply air from the probes
// through its glycol circuit alone (no building circuit): every hour the
// ground gives what the air takes, 1.2 kg/m3 x flow x (supply - outdoor).
// The project is a saved year of the plant, rows of weather and schedule
// included, as the windows save one.
TEST_F(DriverTest, VentilationPlantIsCoupledHourByHour) {
  const fs::path p = dir_ / "lueftung.txt";
  Simulate(-3);
  UseBuiltInWeather();
  AnzahlSonden = 1;
  Sondenlaenge = 150.0;
  LastYear = 1;
  Systemsimulation = true;
  Leistung = false;
  Leistungsinput = false;
  m3 = 0.0;
  DirektkuehlungWP = false;
  writefile = true;
  readfile = false;
  Outputfile = p.string();
  Simulate(-1);
  Schrittzaehler = 0;
  Jahr = 1;
  while (Jahr <= LastYear) {
    Vorlauf = false;
    ++Schrittzaehler;
    RunStep();
    RecordPlantHour(HourOfStep(1));
  }
  Simulate(-4);
  SetProjectValue(p, "readfile", "TRUE");

  const Result r = RunDriver(dir_, {"lueftung.txt", "out.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto progress = Lines(r.out);
  ASSERT_EQ(progress.size(), 1u) << r.out;
  const auto f = SplitTabs(progress[0]);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_LT(*ParseReal(f[1]) + 1.0, *ParseReal(f[2])) << progress[0];
  double boden = 0.0, luft = 0.0;
  for (const auto& row : HourRows(dir_ / "out.txt")) {
    const double q = Column(row, 3), ta = Column(row, 5), tZul = Column(row, 8), profil = Column(row, 11);
    ASSERT_TRUE(std::isfinite(q) && std::isfinite(ta) && std::isfinite(tZul) && std::isfinite(profil));
    const double volumen = (ta <= TaMin ? mZul : mZul2) * profil;  // m3/h
    boden += std::fabs(q);
    luft += std::fabs(1.2 * volumen / 3600.0 * (tZul - ta));
  }
  ASSERT_GT(luft, 100.0);
  EXPECT_NEAR(boden / luft, 1.0, 0.02) << boden << " " << luft;
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

// What only the window runs is refused, not run otherwise: no output, exit 1.
TEST_F(DriverTest, WhatOnlyTheWindowRunsIsRefused) {
  const fs::path p = MakeProject("projekt.txt");
  SetProjectValue(p, "Laenge_berechnen", "TRUE");
  Result r = RunDriver(dir_, {"projekt.txt", "out.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Sondenlaenge berechnen"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
  // Alternating fields take their loads from the generated load profile only.
  SetProjectValue(p, "Laenge_berechnen", "FALSE");
  SetProjectValue(p, "Aufteilung", "TRUE");
  r = RunDriver(dir_, {"projekt.txt", "out.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Sondenfeld aufteilen"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "out.txt.lasten"));
}

// A wide bore on the coarse default grid is run on the finer grid, as the
// project window runs it: the same rows as the project that names that grid.
TEST_F(DriverTest, WideBoreRunsOnTheFinerGridAsInTheWindow) {
  auto rows = [&](const char* name, const char* dimRad, const char* faktor) {
    const fs::path p = MakeProject(name);
    SetProjectValue(p, "QSource", " 3.00000000000000E+0000");
    SetProjectValue(p, "LastYear", "1");
    SetProjectValue(p, "Bohrdurchmesser", " 3.50000000000000E-0001");
    SetProjectValue(p, "DimRad", dimRad);
    SetProjectValue(p, "Gitterfaktor", faktor);
    const Result r = RunDriver(dir_, {name, std::string("aus_") + name});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<double> t;
    const auto out = Lines(Slurp(dir_ / (std::string("aus_") + name)));
    for (size_t i = 1002; i < out.size(); ++i) t.push_back(*ParseReal(SplitTabs(out[i])[2]));
    return t;
  };
  const auto grob = rows("grob.txt", "5", " 2.00000000000000E+0000");
  const auto fein = rows("fein.txt", "10", " 1.10000000000000E+0000");
  ASSERT_EQ(grob.size(), 8760u);
  ASSERT_EQ(fein.size(), 8760u);
  double d = 0.0;
  for (size_t i = 0; i < grob.size(); ++i) d = std::max(d, std::fabs(grob[i] - fein[i]));
  EXPECT_LT(d, 1e-9);
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

// The files of a folder with their contents.
std::vector<std::pair<std::string, std::string>> Inhalt(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> v;
  for (const auto& e : fs::directory_iterator(dir)) v.emplace_back(e.path().filename().string(), Slurp(e.path()));
  std::sort(v.begin(), v.end());
  return v;
}

// The driver's working files are its own: in the engineer's folder it writes
// the output file named and nothing else, and files there that bear the names
// its working files once had stay as they were. Its folder under the system's
// temporary directory goes with the run, also when the run fails.
TEST_F(DriverTest, NothingButTheNamedOutputIsWritten) {
  const fs::path p = dir_ / "profil.txt";
  WriteProject(p, [] {
    AnzahlSonden = 1;
    Sondenlaenge = 150.0;
    Leistung = true;
    Lasteinlesen = false;
    Lastprofil2 = true;
    Jahresheizlast = 6000.0;
    const double monate[13] = {0, 1000, 900, 800, 550, 300, 100, 100, 100, 200, 350, 700, 900};
    for (int m = 1; m <= 12; ++m) Heizlast[m] = monate[m];
    Heizleistung_Vollast = Heizleistung_Teillast = 3.5;
    COP_Heizlast = COP_Volllast = 4.0;
    HeizlastWW = 0.0;
    Heizbandlast = Kuehlbandlast = 0.0;
    TageVollast = TageVollastKuehlung = 0;
    Kuehlleistung = 0.0;
    Jahreskuehllast = 0.0;
  });
  const fs::path ordner = dir_ / "ordner";
  const fs::path temp = dir_ / "temp";
  fs::create_directories(ordner);
  fs::create_directories(temp);
  fs::copy_file(p, ordner / "profil.txt");
  for (const char* name : {"out.txt.lasten", "out.txt.tmp", "Ausgabe.qeb"}) {
    std::ofstream f(ordner / name, std::ios::binary);
    f << "meine Datei " << name << "\r\n";
  }
  const auto vorher = Inhalt(ordner);

  const std::string cmd = "cd '" + ordner.string() + "' && TMPDIR='" + temp.string() + "' '" +
                          DriverPath().string() + "' profil.txt out.txt >'" + (dir_ / "stdout.txt").string() +
                          "' 2>'" + (dir_ / "stderr.txt").string() + "'";
  int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Slurp(dir_ / "stderr.txt");
  auto nachher = Inhalt(ordner);
  // The generated loads of 6000 kWh heating at COP 4 reached the run.
  double entzug = 0.0;
  for (const auto& row : HourRows(ordner / "out.txt"))
    if (Column(row, 3) > 0.0) entzug += Column(row, 3);
  EXPECT_NEAR(entzug, 4500.0 - 1.0, 15.0);
  ASSERT_EQ(nachher.size(), vorher.size() + 1);
  nachher.erase(std::find_if(nachher.begin(), nachher.end(), [](const auto& d) { return d.first == "out.txt"; }));
  EXPECT_EQ(nachher, vorher);
  EXPECT_TRUE(fs::is_empty(temp));

  // A run that fails on its way leaves neither output nor working folder.
  SetProjectValue(ordner / "profil.txt", "Genauigkeit", " 0.00000000000000E+0000");
  fs::remove(ordner / "out.txt");
  rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1);
  nachher = Inhalt(ordner);
  ASSERT_EQ(nachher.size(), vorher.size());
  EXPECT_EQ(nachher[0], vorher[0]);
  EXPECT_TRUE(fs::is_empty(temp));
}

}  // namespace
}  // namespace qeb
