// Every road of a response-test project runs the simulated test: a synthetic
// test of 6 kW for 72 hours into 100 m, evaluated from the menu. "Berechnung",
// the graph window's "Berechnung", saving and "TRT-File" run it at the length
// entered, size nothing, ask nothing about sizing and leave what the engineer
// typed as it was; a saved project opens with its test and runs the test's
// hours, not a year at its power.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "tests/support/files.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/trt_road.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

class ResponseTestRoads;
struct Weg {
  const char* name;
  bool groessen;  // sizing asked for, with a limit the test's fluid never nears
  bool nachlauf;  // "TRT ohne Nachlauf" Nein: the recovery simulated
  std::function<void(ResponseTestRoads&)> fahren, pruefen;
};
void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

class ResponseTestRoads : public ::testing::TestWithParam<Weg> {
 protected:
  void SetUp() override {
    // A new project drops the replaced one's file names and test copies.
    NeuesProjektInDenFenstern();
    Hauptlauf = true;
    TRTAusgewertet = false;
    TRTModus = false;
    dir = FrischerOrdner("trtroads_");
    messung = dir + "/test.csv";
    projekt = dir + "/bohrung.txt";
    Schreib(messung, SynthetischerTest());
    TippeUndVerlasse(f.ESondenlaenge, "100");
    f.EHell->setItemIndex(1);
    fs::remove("TRT_Temp.txt");
  }
  void TearDown() override {
    TRTModus = false;
    TRTAusgewertet = false;
    Sprungantwort = false;
    f.ELaenge_berechnen->setItemIndex(1);
    f.ELaenge_im_Feld->setItemIndex(1);
    Laenge_berechnen = false;
    Laenge_im_Feld = false;
    Resultat->hide();
  }

 public:
  void Berechnung() { f.Button14->click(); }
  void KeineFrage() { EXPECT_EQ(Gefragt(ui), std::vector<std::string>{}); }
  // What the engineer typed is as it was: the length, the sizing switch, the
  // test's power.
  void WieGetippt() {
    EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("100.0"));
    EXPECT_EQ(f.ELaenge_berechnen->itemIndex(), GetParam().groessen ? 0 : 1);
    EXPECT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
  }
  // The measurement is gone from where it was chosen: the project opens
  // with the copy it keeps, asking for no file.
  void OeffnetMitSeinemTest() {
    const double lambda = TRTLambda;
    fs::remove(messung);
    EXPECT_EQ(TestProjektNeuGeoeffnet(projekt), std::vector<std::string>{});
    EXPECT_TRUE(TRTModus);
    EXPECT_TRUE(TRTAusgewertet);
    EXPECT_NEAR(TRTLambda, lambda, 1e-9);
    EXPECT_EQ(f.ETRT->itemIndex(), 0);
  }

  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir, messung, projekt;
  ScriptedInteraction ui;  // the road's own questions, each answered No
};

TEST_P(ResponseTestRoads, RunTheTest) {
  {
    ScriptedInteraction datei;
    datei.AnswerFile(messung);
    f.TRT->trigger();
    ASSERT_TRUE(TRTAusgewertet);
  }
  ASSERT_NEAR(TRTLambda, 2.5, 0.1);
  ASSERT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
  ASSERT_EQ(f.Enumrows->text(), QStringLiteral("96"));
  if (GetParam().groessen) {
    f.ELaenge_berechnen->button(0)->click();  // "ja"
    TippeUndVerlasse(f.EMinSondentemp, "-1.5");
  }
  if (GetParam().nachlauf) f.ETRT4->button(1)->click();
  ui.Clear();
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  GetParam().fahren(*this);
  GetParam().pruefen(*this);
}

// The 6 kW of the test into 100 m for its hours, as measured; none after.
void TestLeistung(ResponseTestRoads&) { EXPECT_NEAR(TRTQSource[60], -6.0, 0.1); }

// The sums of a run of the test's hours: `stunden` step rows of the saved
// `datei`, whose heat is the test's, 6 kW for those hours or, with the
// recovery, for the 72 hours of heating; "Resultate" and the yearly sums the
// file keeps (lines 957 and 958) are that heat.
void SummenDesTests(ResponseTestRoads& t, const std::string& datei, size_t stunden) {
  std::map<std::string, double> q;  // the finish repeats the last step's row
  const std::vector<std::string> z = Zeilen(datei);
  for (size_t i = 1001; i < z.size(); ++i) q[SplitTabs(z[i]).at(0)] = std::stod(SplitTabs(z[i]).at(3));
  double summe = 0.0;
  for (const auto& [schritt, wert] : q) summe += wert;
  EXPECT_EQ(q.size(), stunden);
  EXPECT_NEAR(summe, -6.0 * (t.GetParam().nachlauf ? 72.0 : static_cast<double>(stunden)), 0.01);
  ASSERT_GE(z.size(), 958u);
  EXPECT_EQ(std::stod(SplitTabs(z[956]).at(2)), 0.0) << z[956];
  EXPECT_NEAR(std::stod(SplitTabs(z[957]).at(2)), summe, 1e-6) << z[957];
  {
    ScriptedInteraction nein;
    nein.AnswerAsk(kNein);  // "Neuberechnung ?"
    t.f.Result->click();
  }
  EXPECT_EQ(Resultat->ESummeQKuehl->text().toStdString(), FormatFixed(-summe, 0, 0));
  EXPECT_EQ(Resultat->ESummeQHeiz->text().toStdString(), "0");
}

void OeffnenRechnenSpeichern(ResponseTestRoads& t) {
  EXPECT_EQ(TestProjektSpeichern(t.projekt), std::vector<std::string>{});
  SummenDesTests(t, t.projekt, 96);
  t.OeffnetMitSeinemTest();
  t.Berechnung();
  TestProjektSpeichern(t.dir + "/wieder.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ResponseTestRoads,
    ::testing::Values(
        Weg{"BerechnungRunsTheTestAtTheLengthEntered", true, false, [](auto& t) { t.Berechnung(); },
            [](auto& t) {
              t.KeineFrage();
              EXPECT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
              EXPECT_FALSE(SizingNichtKonvergiert);
              TestLeistung(t);
              t.WieGetippt();
            }},
        // With the recovery simulated the run's last hours have no power:
        // the extraction power entered stays all the same.
        Weg{"BerechnungWithTheRecoveryKeepsTheExtractionPower", true, true, [](auto& t) { t.Berechnung(); },
            [](auto& t) {
              t.KeineFrage();
              EXPECT_NEAR(TRTQSource[100], 0.0, 1e-9);
              t.WieGetippt();
            }},
        Weg{"TheGraphWindowsBerechnungRunsTheTestAtTheLengthEntered", true, false,
            [](auto& t) {
              t.Berechnung();
              t.ui.Clear();
              Form4->Button5->click();
            },
            [](auto& t) {
              t.KeineFrage();
              EXPECT_FALSE(SizingNichtKonvergiert);
              EXPECT_EQ(Sondenlaenge, 100.0);
              t.WieGetippt();
            }},
        // Saving calculates the project: the file keeps the sizing switch
        // and the length as typed.
        Weg{"SavingRunsTheTestAtTheLengthEnteredAndKeepsWhatWasTyped", true, false,
            [](auto& t) { EXPECT_EQ(TestProjektSpeichern(t.projekt), std::vector<std::string>{}); },
            [](auto& t) {
              EXPECT_EQ(std::stod(WertMitSchluessel(t.projekt, "Sondenlaenge")), 100.0);
              EXPECT_EQ(WertMitSchluessel(t.projekt, "Laenge_berechnen"), "TRUE");
              t.WieGetippt();
            }},
        // "TRT-File" writes the test's hours, heating and recovery, and
        // gives the test's 96 steps back.
        Weg{"TRTFileRunsAtTheLengthEnteredAndKeepsWhatWasTyped", true, false,
            [](auto& t) { t.f.Button12->click(); },
            [](auto& t) {
              t.KeineFrage();
              const std::vector<std::string> z = CrlfZeilen(Lies("TRT_Temp.txt"));
              ASSERT_EQ(z.size(), 145u);
              EXPECT_EQ(z[8], "Sondenlaenge [m] = \t100.0");
              // Hour 120 was simulated: the fluid of the first layer has its temperature.
              EXPECT_GT(std::stod(SplitTabs(z[144]).at(2)), 5.0) << z[144];
              TestLeistung(t);
              EXPECT_NEAR(TRTQSource[100], 0.0, 1e-9);
              t.WieGetippt();
              EXPECT_EQ(t.f.ETRT4->itemIndex(), 0);
              EXPECT_EQ(t.f.Enumrows->text(), QStringLiteral("96"));
              t.f.EingabenUebernehmen();
              EXPECT_EQ(numrows, 96);
              EXPECT_DOUBLE_EQ(QSource, -6.0);
            }},
        // 3 m for 6 kW: the return temperature leaves what a probe can
        // have; stopped at its question, the test writes no file, and says so.
        Weg{"TRTFileThatWritesNoFileSaysSo", false, false,
            [](auto& t) {
              TippeUndVerlasse(t.f.ESondenlaenge, "3");
              Schreib("TRT_Temp.txt", "alt");
              ScriptedInteraction ja;
              for (int i = 0; i < 20; ++i) ja.AnswerAsk(kJa);
              t.f.Button12->click();
              EXPECT_GE(ja.Texts("ask").size(), 1u);
              bool genannt = false;
              for (const auto& s : ja.Shown_())
                genannt = genannt || (s.kind != "ask" && s.text.find("TRT_Temp.txt") != std::string::npos);
              EXPECT_TRUE(genannt) << "no message names the file not written";
            },
            [](auto&) { EXPECT_EQ(Lies("TRT_Temp.txt"), "alt"); }},
        Weg{"ASavedProjectOpensWithItsTest", false, false,
            [](auto& t) { EXPECT_EQ(TestProjektSpeichern(t.projekt), std::vector<std::string>{}); },
            [](auto& t) { t.OeffnetMitSeinemTest(); }},
        // Saved with "Sondenlänge berechnen" Ja (the limit the test's own
        // minimum, so the save keeps the length): the opening's first run,
        // made before the sizing switch is shown again, already finds the
        // measurement kept beside the project.
        Weg{"ASavedProjectThatSizesOpensWithItsTest", false, false,
            [](auto& t) {
              t.Berechnung();
              TippeUndVerlasse(t.f.EMinSondentemp, FormatFixed(TSinkMin, 0, 2).c_str());
              t.f.ELaenge_berechnen->button(0)->click();
              TestProjektSpeichern(t.projekt);
            },
            [](auto& t) {
              t.OeffnetMitSeinemTest();
              EXPECT_EQ(t.f.ELaenge_berechnen->itemIndex(), 0);
            }},
        // Saved, opened, calculated and saved again: every run is the test's
        // hours (96 as evaluated; 120 with the recovery once the opening
        // evaluates it), and its sums the test's heat, never a year of 6 kW.
        Weg{"AnOpenedTestProjectSumsTheTestsHeat", false, false, OeffnenRechnenSpeichern,
            [](auto& t) { SummenDesTests(t, t.dir + "/wieder.txt", 96); }},
        Weg{"AnOpenedTestProjectWithItsRecoverySumsTheTestsHeat", false, true, OeffnenRechnenSpeichern,
            [](auto& t) { SummenDesTests(t, t.dir + "/wieder.txt", 120); }}),
    [](const ::testing::TestParamInfo<Weg>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qeb
