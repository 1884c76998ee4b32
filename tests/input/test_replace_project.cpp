// A project that replaces the one on screen ("Neu", "Öffnen", an example)
// takes nothing of it: not its response test, not its plant layout, not the
// sums of its runs. Driven as an engineer works through projects one after
// another in one session.
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "calc/QEBMOD_file.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"
#include "shell/Exp.h"
#include "tests/support/files.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

class Ersetzen : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    dir = FrischerOrdner("ersetzen_");
  }
  void TearDown() override { NeuesProjektInDenFenstern(); }
  // Every question of a road answered "Nein" (keep nothing unsaved).
  static void Nein(ScriptedInteraction& ui) {
    for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  }
  void Speichern(const std::string& datei) {
    ScriptedInteraction ui;
    Nein(ui);
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(datei);
    ASSERT_TRUE(f.ToolButtonSpeichernClick()) << ::testing::PrintToString(ui.Texts("message"));
  }
  void Oeffnen(const std::string& datei) {
    ScriptedInteraction ui;
    Nein(ui);
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
  }
  void Beispiel(int k) {
    ScriptedInteraction ui;
    Nein(ui);
    BeispielFenster(k)->Button1Click();
  }
  void Neu() {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);
    Nein(ui);
    f.Neu->trigger();
  }
  // A response test of `lambda` W/mK into 100 m, evaluated from the menu.
  void Auswerten(double lambda) {
    const std::string messung = dir + "/test" + FormatFixed(lambda, 0, 1) + ".csv";
    Schreib(messung, SynthetischerTest(lambda));
    TippeUndVerlasse(f.ESondenlaenge, "100");
    ScriptedInteraction ui;
    Nein(ui);
    ui.AnswerFile(messung);
    f.TRT->trigger();
    ASSERT_EQ(f.ELambdaTRT->text().toStdString(), FormatFixed(lambda, 0, 2))
        << ::testing::PrintToString(ui.Texts("message"));
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// A test evaluated and saved in one project, "Neu" or an example, another
// test evaluated and saved: the second project's test file is its own, and
// opened again it shows its own conductivity.
TEST_F(Ersetzen, AResponseTestStaysWithTheProjectItWasEvaluatedIn) {
  const std::vector<std::pair<const char*, std::function<void()>>> wege = {{"Neu", [&] { Neu(); }},
                                                                          {"Beispiel 1", [&] { Beispiel(1); }}};
  for (const auto& [weg, ersetzen] : wege) {
    SCOPED_TRACE(weg);
    NeuesProjektInDenFenstern();
    Auswerten(2.5);
    Speichern(dir + "/p1.txt");
    ersetzen();
    EXPECT_TRUE(f.ELambdaTRT->text().isEmpty());
    Auswerten(3.0);
    Speichern(dir + "/p2.txt");
    EXPECT_TRUE(Lies(dir + "/p2.trt") == SynthetischerTest(3.0));
    NeuesProjektInDenFenstern();
    Oeffnen(dir + "/p2.txt");
    EXPECT_EQ(f.ELambdaTRT->text().toStdString(), "3.00");
  }
}

// A response-test project opened over another one shows its own test and,
// saved under a new name, is the file it was opened from, with its test
// beside it; calculated and saved again, it is still that file.
TEST_F(Ersetzen, AResponseTestProjectOpenedOverAnotherIsItsOwn) {
  Auswerten(2.5);
  Speichern(dir + "/p1.txt");
  NeuesProjektInDenFenstern();
  Auswerten(3.0);
  Speichern(dir + "/p2.txt");
  Oeffnen(dir + "/p1.txt");
  EXPECT_EQ(f.ELambdaTRT->text().toStdString(), "2.50");
  Speichern(dir + "/q.txt");
  std::string erste;
  EXPECT_EQ(Unterschiede(dir + "/p1.txt", dir + "/q.txt", &erste), 0) << erste;
  EXPECT_TRUE(Lies(dir + "/q.trt") == Lies(dir + "/p1.trt"));
  {
    ScriptedInteraction ui;
    Nein(ui);
    f.Button14->click();
  }
  Speichern(dir + "/r.txt");
  EXPECT_EQ(Unterschiede(dir + "/p1.txt", dir + "/r.txt", &erste), 0) << erste;
}

// After "Anlage -> Aussenluft-Tauscher" a project with collectors opened
// shows its collectors' inputs, offers the exchanger again and no yield of it.
TEST_F(Ersetzen, AProjectOpenedAfterTheExchangerShowsItsOwnPlant) {
  f.ESolar->button(0)->click();
  Speichern(dir + "/kollektoren.txt");
  NeuesProjektInDenFenstern();
  f.Rckkhler1->trigger();
  f.ESummeQWT->setText(QStringLiteral("1676"));
  ASSERT_TRUE(f.EKollektor->isHidden());
  Oeffnen(dir + "/kollektoren.txt");
  ASSERT_TRUE(solar);
  EXPECT_FALSE(f.EKollektor->isHidden());
  EXPECT_TRUE(f.Rckkhler1->isVisible());
  EXPECT_FALSE(f.AussenluftTauscheraus1->isVisible());
  EXPECT_TRUE(f.ESummeQWT->text().isEmpty());
}

// Every example saved holds the yearly sums of the run its save made;
// opened and saved again, it is the same file line for line.
class ErsetzenBeispiel : public Ersetzen, public ::testing::WithParamInterface<int> {};

TEST_P(ErsetzenBeispiel, SavesItsRunsSumsAndSavesAgainAsItWas) {
  const int k = GetParam();
  const std::string a = dir + "/a" + std::to_string(k) + ".txt", b = dir + "/b" + std::to_string(k) + ".txt";
  Beispiel(k);
  Speichern(a);
  const auto zeilen = Zeilen(a);
  ASSERT_GT(zeilen.size(), 958u);
  EXPECT_EQ(SplitTabs(zeilen[956]).at(2), FormatExp(QHeizSumme));
  EXPECT_EQ(SplitTabs(zeilen[957]).at(2), FormatExp(QKuehlSumme));
  EXPECT_NE(QHeizSumme - QKuehlSumme, 0.0);
  NeuesProjektInDenFenstern();
  Oeffnen(a);
  Speichern(b);
  std::string erste;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
}

INSTANTIATE_TEST_SUITE_P(JedesBeispiel, ErsetzenBeispiel, ::testing::Range(1, 11));

}  // namespace
}  // namespace qeb
