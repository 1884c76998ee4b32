// The simulated response test ("TRT-File") and a project that keeps its
// test: a synthetic test of 6 kW for 72 hours into 100 m, evaluated from the
// menu, simulated with the project's own settings, saved and opened again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

class TRTSimulation : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    Projektdateiname.clear();
    TRTProjektTrt.clear();
    TRTProjektXls.clear();
    TRTAusgewertet = false;
    TRTModus = false;
    dir = FrischerOrdner("trtsim_");
    messung = dir + "/test.csv";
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
    Laenge_berechnen = false;
  }
  // "Tests -> TRT", the measurement chosen in the dialog.
  void Auswerten() {
    ScriptedInteraction ui;
    ui.AnswerFile(messung);
    f.TRT->trigger();
    ASSERT_TRUE(TRTAusgewertet);
    ASSERT_NEAR(TRTLambda, 2.5, 0.1);
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir, messung;
};

// With "Sondenlänge berechnen" Ja the simulated test still runs the probe
// entered, asks nothing and writes its file; "TRT ohne Nachlauf" Ja gives
// its 96 steps back.
TEST_F(TRTSimulation, RunsAtTheLengthEnteredWithoutSizingOrQuestions) {
  Auswerten();
  ASSERT_EQ(f.ETRT4->itemIndex(), 0);  // "TRT ohne Nachlauf" Ja
  ASSERT_EQ(f.Enumrows->text(), QStringLiteral("96"));
  f.ELaenge_berechnen->button(0)->click();
  TippeUndVerlasse(f.EMinSondentemp, "-1.5");

  ScriptedInteraction ui;
  for (int i = 0; i < 20; ++i) ui.AnswerAsk(kNein);
  f.Button12->click();  // "TRT-File"
  for (const auto& s : ui.Shown_()) ADD_FAILURE() << s.kind << ": " << s.text;

  const std::vector<std::string> z = CrlfZeilen(Lies("TRT_Temp.txt"));
  ASSERT_EQ(z.size(), 145u);
  EXPECT_EQ(z[8], "Sondenlaenge [m] = \t100.0");
  // 6 kW went into the ground for the test's heating, none after it.
  EXPECT_NEAR(TRTQSource[60], -6.0, 0.1);
  EXPECT_NEAR(TRTQSource[100], 0.0, 1e-9);
  // The project is as it was: the length, the sizing switch, the test's options.
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("100.0"));
  EXPECT_EQ(Sondenlaenge, 100.0);
  EXPECT_EQ(f.ELaenge_berechnen->itemIndex(), 0);
  EXPECT_EQ(f.ETRT4->itemIndex(), 0);
  EXPECT_EQ(f.Enumrows->text(), QStringLiteral("96"));
  f.EingabenUebernehmen();
  EXPECT_EQ(numrows, 96);
}

// A simulated test stopped at its question writes no file, and says so.
TEST_F(TRTSimulation, ARunThatWritesNoFileSaysSo) {
  Auswerten();
  // 3 m for 6 kW: the return temperature leaves what a probe can have.
  TippeUndVerlasse(f.ESondenlaenge, "3");
  Schreib("TRT_Temp.txt", "alt");
  ScriptedInteraction ui;
  for (int i = 0; i < 20; ++i) ui.AnswerAsk(kJa);
  f.Button12->click();
  ASSERT_GE(ui.Texts("ask").size(), 1u);
  EXPECT_EQ(Lies("TRT_Temp.txt"), "alt");
  std::vector<std::string> gesagt = ui.Texts("message");
  for (const auto& w : ui.Texts("warning")) gesagt.push_back(w);
  bool genannt = false;
  for (const auto& m : gesagt) genannt = genannt || m.find("TRT_Temp.txt") != std::string::npos;
  EXPECT_TRUE(genannt) << "no message names the file not written";
}

// A project saved after its test was evaluated opens with that test: no
// dialog asks for the measurement again.
TEST_F(TRTSimulation, ASavedProjectOpensWithItsTest) {
  Auswerten();
  const double lambda = TRTLambda;
  const std::string projekt = dir + "/bohrung.txt";
  {
    ScriptedInteraction ui;
    ui.AnswerInput("Bohrung Test");
    ui.AnswerInput("Variante A");
    ui.AnswerFile(projekt);
    for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
    f.ToolButtonSpeichern->click();
    ASSERT_TRUE(fs::exists(projekt));
  }
  // The measurement is gone from where it was chosen: only what the
  // project keeps is left.
  fs::remove(messung);
  {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);  // "Alles löschen?"
    for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
    f.Neu->trigger();
  }
  ASSERT_FALSE(TRTModus);
  ScriptedInteraction ui;
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  ui.AnswerFile(projekt);
  f.ToolButtonOeffnen->click();
  EXPECT_EQ(ui.Texts("open").size(), 1u) << "the test's file was asked for again";
  for (const auto& s : ui.Shown_())
    if (s.kind != "open" && s.kind != "ask") ADD_FAILURE() << s.kind << ": " << s.text;
  EXPECT_TRUE(TRTModus);
  EXPECT_TRUE(TRTAusgewertet);
  EXPECT_NEAR(TRTLambda, lambda, 1e-9);
  EXPECT_EQ(f.ETRT->itemIndex(), 0);
}

// A response-test project saved with "Sondenlänge berechnen" Ja opens with
// its test too: the opening's first run, made before the sizing switch is
// shown again, already finds the measurement kept beside the project.
TEST_F(TRTSimulation, ASavedProjectThatSizesOpensWithItsTest) {
  Auswerten();
  const double lambda = TRTLambda;
  // The limit is the test's own minimum at the length entered, so the
  // save's sizing keeps that length at its first run.
  {
    ScriptedInteraction ui;
    f.Button14->click();  // "Berechnung"
  }
  TippeUndVerlasse(f.EMinSondentemp, FormatFixed(TSinkMin, 0, 2).c_str());
  f.ELaenge_berechnen->button(0)->click();  // "ja"
  const std::string projekt = dir + "/bohrung.txt";
  {
    ScriptedInteraction ui;
    ui.AnswerInput("Bohrung Test");
    ui.AnswerInput("Variante B");
    ui.AnswerFile(projekt);
    for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
    f.ToolButtonSpeichern->click();
    ASSERT_TRUE(fs::exists(projekt));
    EXPECT_TRUE(ui.Texts("message").size() <= 1u) << ::testing::PrintToString(ui.Texts("message"));
  }
  fs::remove(messung);
  {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);  // "Alles löschen?"
    for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
    f.Neu->trigger();
  }
  ASSERT_FALSE(TRTModus);
  ScriptedInteraction ui;
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  ui.AnswerFile(projekt);
  f.ToolButtonOeffnen->click();
  EXPECT_EQ(ui.Texts("open").size(), 1u) << "the test's file was asked for again";
  for (const auto& s : ui.Shown_())
    if (s.kind != "open" && s.kind != "ask") ADD_FAILURE() << s.kind << ": " << s.text;
  EXPECT_TRUE(TRTModus);
  EXPECT_TRUE(TRTAusgewertet);
  EXPECT_NEAR(TRTLambda, lambda, 1e-9);
  EXPECT_EQ(f.ELaenge_berechnen->itemIndex(), 0);
}

}  // namespace
}  // namespace qeb
