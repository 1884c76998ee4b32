// A ventilation project brings the weather of its hourly rows when it is
// opened: the humidity its rows hold is what the air exchanger condenses in
// the next calculation, not the humidity of the project on screen before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "calc/TextIO.h"
#include "input/Cooling.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

// The stored rows of a saved project: rows 0..8760 at its end, split at the TABs.
std::vector<std::vector<std::string>> Zeilen(const std::string& file) {
  const std::vector<std::string> z = CrlfZeilen(Lies(file));
  std::vector<std::vector<std::string>> rows;
  size_t n = z.size();
  while (n > 0 && z[n - 1].empty()) --n;
  if (n < 8761) return rows;
  for (size_t i = n - 8761; i < n; ++i) {
    std::vector<std::string> r;
    size_t p = 0;
    for (;;) {
      const size_t q = z[i].find('\t', p);
      r.push_back(z[i].substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    rows.push_back(r);
  }
  return rows;
}

double Spalte(const std::vector<std::string>& r, size_t c) {
  return c < r.size() ? ParseReal(r[c]).value_or(NAN) : NAN;
}

// Columns of a ventilation project's stored row.
constexpr size_t kAussen = 5, kFeuchte = 6, kStrahlung = 7, kZuluft = 8;

class OpenVentilationWeather : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektOhneDatei("Schulhaus", "Lüftung über Erdsonden");
    dir = FrischerOrdner("lueftung_");
  }
  void TearDown() override { Form6->hide(); }
  // The saved project with the outdoor air, humidity and radiation of every
  // stored row replaced, as another weather year would have written them.
  static std::string MitWetter(const std::string& text, const std::string& wetter) {
    std::vector<std::string> z = CrlfZeilen(text);
    size_t n = z.size();
    while (n > 0 && z[n - 1].empty()) --n;
    EXPECT_GE(n, 8761u);
    std::string out;
    for (size_t i = 0; i < z.size(); ++i) {
      std::string s = z[i];
      if (i + 8761 >= n && i < n) {
        size_t p = 0;
        for (size_t c = 0; c < kAussen; ++c) p = s.find('\t', p) + 1;
        size_t q = p;
        for (int c = 0; c < 3; ++c) q = s.find('\t', q + 1);
        s = s.substr(0, p) + wetter + s.substr(q);
      }
      out += s;
      if (i + 1 < z.size()) out += "\r\n";
    }
    return out;
  }
  // A ventilation project of one year, saved with the rows of its run.
  std::string Vorlage(ScriptedInteraction& ui) {
    for (int i = 0; i < 20; ++i) ui.AnswerAsk(kNein);
    TippeUndVerlasse(f.ESondenlaenge, "150");
    TippeUndVerlasse(f.ELastyear, "1");
    f.Systemeinbindung->trigger();
    Form6->ESystem->button(0)->click();
    const std::string vorlage = dir + "/lueftung.txt";
    ui.AnswerFile(vorlage);
    EXPECT_TRUE(f.ToolButtonSpeichernClick()) << ::testing::PrintToString(ui.Texts("message"));
    return Lies(vorlage);
  }
  // Air at 25 °C with 20 % humidity has its dew point near 0 °C, far below
  // the brine: the coil cools it dry. Saturated air condenses from the first
  // kelvin it is cooled, and the released heat leaves it cooled half as far.
  // The runs' rows `a` (dry) and `b` (saturated) show it in the supply air,
  // every hour.
  static void KondensationHalbiertDieKuehlung(const std::string& a_, const std::string& b_) {
    const auto a = Zeilen(a_), b = Zeilen(b_);
    ASSERT_EQ(a.size(), 8761u);
    ASSERT_EQ(b.size(), 8761u);
    int gekuehlt = 0;
    for (int h = 1; h <= 8760; ++h) {
      const double dTrocken = 25.0 - Spalte(a[h], kZuluft), dNass = 25.0 - Spalte(b[h], kZuluft);
      ASSERT_GE(dTrocken, 0.0) << h;
      ASSERT_NEAR(dNass, dTrocken / 2.0, 0.011) << h;
      // And the weather written again is the weather the project brought.
      ASSERT_EQ(Spalte(a[h], kFeuchte), 20.0) << h;
      ASSERT_EQ(Spalte(b[h], kFeuchte), 100.0) << h;
      ASSERT_EQ(Spalte(a[h], kStrahlung), 0.321) << h;
      ASSERT_EQ(Spalte(b[h], kStrahlung), 0.321) << h;
      if (dTrocken > 1.0) ++gekuehlt;
    }
    // The coil cooled the air in every hour of the year.
    EXPECT_EQ(gekuehlt, 8760);
  }
  // Opened with "Öffnen" over a new project, calculated from the plant
  // dialog and saved under `gespeichert`.
  void OeffnenRechnenSpeichern(ScriptedInteraction& ui, const std::string& file, const std::string& gespeichert) {
    NeuesProjektInDenFenstern();
    ui.AnswerFile(file);
    f.ToolButtonOeffnenClick();
    ASSERT_TRUE(Systemsimulation);
    Form6->show();
    Form6->Berechnen->click();
    ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
    ui.AnswerFile(gespeichert);
    ASSERT_TRUE(f.ToolButtonSpeichernClick()) << ::testing::PrintToString(ui.Texts("message"));
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// The projects differ only in their rows' humidity: opened and calculated,
// each cools the air as its own humidity lets it.
TEST_F(OpenVentilationWeather, TheHumidityOfTheOpenedRowsIsTheHumidityCalculated) {
  ScriptedInteraction ui;
  const std::string text = Vorlage(ui);
  if (HasFailure()) return;
  const std::string trocken = dir + "/trocken.txt", nass = dir + "/nass.txt";
  Schreib(trocken, MitWetter(text, "25.0\t20.0\t0.321"));
  Schreib(nass, MitWetter(text, "25.0\t100.0\t0.321"));

  const std::string trockenGerechnet = dir + "/trocken_gerechnet.txt", nassGerechnet = dir + "/nass_gerechnet.txt";
  OeffnenRechnenSpeichern(ui, trocken, trockenGerechnet);
  if (HasFatalFailure()) return;
  OeffnenRechnenSpeichern(ui, nass, nassGerechnet);
  if (HasFatalFailure()) return;
  KondensationHalbiertDieKuehlung(trockenGerechnet, nassGerechnet);
}

// The command-line driver reads a project as the one opened: the same two
// projects give it the same two coolings.
TEST_F(OpenVentilationWeather, TheDriverCalculatesTheHumidityOfTheRows) {
  const std::filesystem::path driver =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "qebcalc";
  if (!std::filesystem::exists(driver)) GTEST_SKIP() << "driver not built";
  ScriptedInteraction ui;
  const std::string text = Vorlage(ui);
  if (HasFailure()) return;
  Schreib(dir + "/trocken.txt", MitWetter(text, "25.0\t20.0\t0.321"));
  Schreib(dir + "/nass.txt", MitWetter(text, "25.0\t100.0\t0.321"));
  for (const char* name : {"trocken", "nass"}) {
    const std::string cmd = "cd '" + dir + "' && '" + driver.string() + "' " + name + ".txt " + name +
                            "_gerechnet.txt >/dev/null 2>" + name + "_fehler.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Lies(dir + "/" + name + "_fehler.txt");
  }
  KondensationHalbiertDieKuehlung(dir + "/trocken_gerechnet.txt", dir + "/nass_gerechnet.txt");
}

// The driver runs the plant of a project as the window runs it after
// opening it: the building circuit's return temperature follows the rows'
// outdoor air (25 °C lies halfway between the 20 °C of TRL20 = 18 °C and the
// 30 °C of TRL30 = 22 °C: 20 °C), and the supply air is cooled alike in
// every hour.
TEST_F(OpenVentilationWeather, TheDriverCoolsTheAirAsTheWindowDoes) {
  const std::filesystem::path driver =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "qebcalc";
  if (!std::filesystem::exists(driver)) GTEST_SKIP() << "driver not built";
  ScriptedInteraction ui;
  const std::string text = Vorlage(ui);
  if (HasFailure()) return;
  ASSERT_EQ(TRL20, 18.0);
  ASSERT_EQ(TRL30, 22.0);
  const std::string trocken = dir + "/trocken.txt";
  Schreib(trocken, MitWetter(text, "25.0\t20.0\t0.321"));
  OeffnenRechnenSpeichern(ui, trocken, dir + "/fenster.txt");
  if (HasFatalFailure()) return;
  const std::string cmd =
      "cd '" + dir + "' && '" + driver.string() + "' trocken.txt treiber.txt >/dev/null 2>fehler.txt";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Lies(dir + "/fehler.txt");
  const auto fenster = Zeilen(dir + "/fenster.txt"), treiber = Zeilen(dir + "/treiber.txt");
  ASSERT_EQ(fenster.size(), 8761u);
  ASSERT_EQ(treiber.size(), 8761u);
  constexpr size_t kRuecklauf = 10;
  for (int h = 1; h <= 8760; ++h) {
    ASSERT_EQ(Spalte(fenster[h], kRuecklauf), 20.0) << h;
    ASSERT_EQ(Spalte(treiber[h], kRuecklauf), 20.0) << h;
    // Both rows hold the supply air to 0.01 K.
    ASSERT_NEAR(Spalte(treiber[h], kZuluft), Spalte(fenster[h], kZuluft), 0.011) << h;
  }
  std::printf("hour 4000: supply air cooled %.3f K (window), %.3f K (driver)\n",
              25.0 - Spalte(fenster[4000], kZuluft), 25.0 - Spalte(treiber[4000], kZuluft));
}

// A humidity the reader cannot take is found by the open command's trial,
// before the project on screen is given up: the project stays as it was.
TEST_F(OpenVentilationWeather, AnUnreadableHumidityLeavesTheProjectOnScreen) {
  ScriptedInteraction ui;
  std::string text = Vorlage(ui);
  if (HasFailure()) return;
  text = MitWetter(text, "25.0\t60.0\t0.321");
  const size_t row = text.find("\r\n5000\t");
  ASSERT_NE(row, std::string::npos);
  const size_t feuchte = text.find("\t60.0\t", row);
  text.replace(feuchte, 6, "\tfeucht");
  const std::string defekt = dir + "/defekt.txt";
  Schreib(defekt, text);

  NeuesProjektOhneDatei("Schulhaus", "Variante B");
  TippeUndVerlasse(f.ESondenlaenge, "137");
  f.EingabenUebernehmen();
  ASSERT_EQ(Sondenlaenge, 137.0);
  ui.Clear();
  ui.AnswerFile(defekt);
  f.ToolButtonOeffnenClick();
  EXPECT_EQ(ui.Texts("message").size(), 1u) << ::testing::PrintToString(ui.Texts("message"));
  EXPECT_EQ(Sondenlaenge, 137.0);
  EXPECT_EQ(f.ESondenlaenge->text().toDouble(), 137.0);
  EXPECT_EQ(f.EBeschreibung->text(), QStringLiteral("Variante B"));
  EXPECT_FALSE(ProjektOeffnen);
}

}  // namespace
}  // namespace qeb
