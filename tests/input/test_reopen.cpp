// A project saved, reopened and saved again writes the same file, whatever
// road brought it to the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "shell/Exp.h"
#include "tests/support/files.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"
#include "calc/TextIO.h"
#include "input/QEBInput_trt.h"
#include <cmath>
#include <fstream>
#include <QRadioButton>
#include <vector>

namespace fs = std::filesystem;

namespace qeb {
namespace {

class Reopen : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    dir = FrischerOrdner("reopen_");
  }
  bool Speichern(ScriptedInteraction& ui, const std::string& datei) {
    ui.AnswerFile(datei);
    return f.ToolButtonSpeichernClick();
  }
  void Oeffnen(ScriptedInteraction& ui, const std::string& datei) {
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// Example 9 gives the borehole resistance Rb and leaves Ra and Rc to the
// run, which saves all of them; the window shows them with three decimals.
// Opened again, the project keeps what was saved: the second save is the
// first, line for line.
TEST_F(Reopen, AnExampleWithDerivedResistancesSavesAgainAsItWas) {
  {
    ScriptedInteraction ui;
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
  }
  ASSERT_EQ(Rb, 0.15);
  ASSERT_EQ(Ra, 0.0);
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  NeuesProjektInDenFenstern();
  Oeffnen(ui, a);
  EXPECT_EQ(f.ERa->text().toStdString(), "0.329");
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  std::string erste;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
}

// The step count typed into the project on screen stays with it: a project
// that replaces it, an example or one opened, shows and saves its own.
TEST_F(Reopen, TheReplacedProjectsStepCountIsNotSavedWithTheNextOne) {
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  auto beispiel9 = [&] {
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
  };
  const std::string a = dir + "/a.txt", b = dir + "/b.txt", c = dir + "/c.txt";
  beispiel9();
  const QString eigene = f.Enumrows->text();
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  // A step response over its first hour, of 600 steps, runs before.
  f.ESprungantwort->button(0)->click();
  f.DauerSprungantwort->button(0)->click();
  TippeUndVerlasse(f.Enumrows, "600");
  ASSERT_TRUE(Speichern(ui, dir + "/sprung.txt")) << ::testing::PrintToString(ui.Texts("message"));
  beispiel9();
  EXPECT_EQ(f.Enumrows->text(), eigene);
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  TippeUndVerlasse(f.Enumrows, "600");
  Oeffnen(ui, a);
  EXPECT_EQ(f.Enumrows->text(), eigene);
  ASSERT_TRUE(Speichern(ui, c)) << ::testing::PrintToString(ui.Texts("message"));
  std::string erste, zweite;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
  EXPECT_EQ(Unterschiede(a, c, &zweite), 0) << zweite;
}

// An example without collectors hides their tab; a project opened after it,
// or a new one, shows it again as the program does at its start.
TEST_F(Reopen, TheCollectorsTabComesBackAfterAnExampleHidIt) {
  const auto sichtbar = [&] { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabKollektoren)); };
  {
    ScriptedInteraction ui;
    for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
    ASSERT_TRUE(sichtbar());
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
    ASSERT_FALSE(sichtbar());
    const std::string a = dir + "/a.txt";
    ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
    Oeffnen(ui, a);
    EXPECT_TRUE(sichtbar());
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
    ASSERT_FALSE(sichtbar());
  }
  ScriptedInteraction ui;
  ui.AnswerAsk(kJa);
  ui.AnswerAsk(kNein);
  f.Neu->trigger();
  EXPECT_TRUE(sichtbar());
}

// A derived resistance shown rounded is kept only while its text is the one
// shown: a value typed over it, even one it rounds to, is the engineer's.
TEST_F(Reopen, AResistanceTypedOverADerivedOneIsTaken) {
  {
    ScriptedInteraction ui;
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
  }
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  NeuesProjektInDenFenstern();
  Oeffnen(ui, a);
  ASSERT_EQ(f.ERa->text().toStdString(), "0.329");
  TippeUndVerlasse(f.ERa, "0.3");
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  const auto zeilen = CrlfZeilen(Lies(b));
  ASSERT_GT(zeilen.size(), 12u);
  EXPECT_DOUBLE_EQ(std::stod(zeilen[11].substr(0, zeilen[11].find('\t'))), 0.3) << zeilen[11];
}

// Measured values, then a response test evaluated from the menu whose
// borehole resistance cannot be determined (the resistances of the earlier
// run stay, no longer computed), then "TRT ohne Nachlauf" set to "nein":
// saved, opened again (the test evaluated again) and saved again, the
// project is the one saved, without a warning, line for line.
TEST_F(Reopen, AResponseTestProjectWithMeasuredValuesSavesAgainAsItWas) {
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  TippeUndVerlasse(f.ESondenlaenge, "100");
  ui.AnswerFile(Messwerte(dir + "/mess.txt"));
  f.Messwerteeinlesen1->trigger();
  ASSERT_TRUE(MessungAn());
  Schreib(dir + "/test.csv", SynthetischerTest());
  ui.AnswerFile(dir + "/test.csv");
  f.TRT->trigger();
  ASSERT_TRUE(TRTAusgewertet);
  ASSERT_EQ(f.Enumrows->text().toStdString(), "96");
  f.ETRT4->button(1)->click();
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  NeuesProjektInDenFenstern();
  ui.Clear();
  Oeffnen(ui, a);
  EXPECT_EQ(ui.Texts("warning"), std::vector<std::string>{});
  EXPECT_EQ(f.Enumrows->text().toStdString(), "96");
  EXPECT_EQ(f.ETRT4->itemIndex(), 1);
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  std::string erste;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
}

// The step response over its first hour ("Dauer Sprungantwort: 1 h", 900
// steps of one minute), calculated once in the window: it saves, its table
// holds the 900 rows of that hour, and it opens and saves again as it was.
TEST_F(Reopen, AStepResponseOfOneHourSavesAndOpensAgain) {
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  f.ESprungantwort->button(0)->click();
  f.DauerSprungantwort->button(0)->click();
  ASSERT_EQ(f.Enumrows->text().toStdString(), "900");
  ASSERT_EQ(f.EZeitschritt->text().toStdString(), "1");
  f.ELeistung->button(1)->click();
  ASSERT_TRUE(f.Button14Click()) << ::testing::PrintToString(ui.Texts("message"));
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  const auto zeilen = CrlfZeilen(Lies(a));
  ASSERT_GE(zeilen.size(), 1902u);
  EXPECT_EQ(zeilen[1901].substr(0, 4), "900\t");
  NeuesProjektInDenFenstern();
  Oeffnen(ui, a);
  EXPECT_EQ(f.Enumrows->text().toStdString(), "900");
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  std::string erste;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
}

}  // namespace
}  // namespace qeb
