// Every project that keeps its hourly values as rows behind the header
// (collectors, recooler, ventilation plant, measured values) is read back as
// one year of 8760 hourly rows. A run of such a project with a shorter year
// or other steps would save rows that carry the wrong hours and a file that
// does not open again; it is refused before anything is written. Saved with
// a year of hours, the project opens again and saves line for line as
// before.
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/SystemForms.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "shell/Exp.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"
#include "widgets/Controls.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

// The header line of `key` with its value replaced.
void Kopfwert(std::vector<std::string>& z, const std::string& key, const std::string& wert) {
  for (size_t i = 5; i < 1001 && i < z.size(); ++i) {
    const auto f = SplitTabs(z[i]);
    if (f.size() > 1 && std::find(f.begin() + 1, f.end(), key) != f.end()) {
      z[i] = wert + z[i].substr(z[i].find('\t'));
      return;
    }
  }
  ADD_FAILURE() << "no line of " << key;
}

enum class Art { Rueckkuehler, Kollektoren, Lueftung, Messwerte };

std::string Name(const ::testing::TestParamInfo<Art>& i) {
  switch (i.param) {
    case Art::Rueckkuehler: return "Rueckkuehler";
    case Art::Kollektoren: return "Kollektoren";
    case Art::Lueftung: return "Lueftung";
    case Art::Messwerte: return "Messwerte";
  }
  return "?";
}

class ShortRuns : public ::testing::TestWithParam<Art> {
 protected:
  void SetUp() override {
    NeuesProjektOhneDatei("Halle Nord", "Kurze Jahre");
    SetEscapeProbe(nullptr);
    dir = FrischerOrdner("kurz_");
  }
  void TearDown() override {
    SetMessung(false);
    solar = mitRueckkuehler = false;
    if (Form6 != nullptr) Form6->hide();
    Form4->hide();
  }
  // The project of the kind, as the engineer makes it in the windows.
  void Projekt(ScriptedInteraction& ui) {
    for (int i = 0; i < 20; ++i) ui.AnswerAsk(kNein);
    switch (GetParam()) {
      case Art::Rueckkuehler:
        TippeUndVerlasse(f.ELastyear, "1");
        f.Rckkhler1->trigger();
        f.ERueckkuehler->button(0)->click();
        ASSERT_TRUE(mitRueckkuehler);
        break;
      case Art::Kollektoren:
        f.Beispiel61->trigger();
        BeispielFenster(6)->Button1Click();
        TippeUndVerlasse(f.ELastyear2, "1");
        ASSERT_TRUE(solar);
        break;
      case Art::Lueftung:
        TippeUndVerlasse(f.ESondenlaenge, "150");
        TippeUndVerlasse(f.ELastyear, "1");
        f.Systemeinbindung->trigger();
        Form6->ESystem->button(0)->click();
        break;
      case Art::Messwerte:
        TippeUndVerlasse(f.ESondenlaenge, "137.5");
        TippeUndVerlasse(f.ELastyear2, "10");
        ui.AnswerFile(Messwerte(dir + "/mess.txt"));
        f.Messwerteeinlesen1->trigger();
        ASSERT_TRUE(MessungAn());
        break;
    }
  }
  bool Speichern(ScriptedInteraction& ui, const std::string& datei) {
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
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

// The steps and step length of the input window, typed and left with Tab,
// then "Speichern": the save either writes a project that opens again and
// saves line for line as it was, or is refused and writes nothing.
TEST_P(ShortRuns, TypedStepsSaveAProjectThatOpensAgain) {
  ScriptedInteraction ui;
  Projekt(ui);
  TippeUndVerlasse(f.EZeitschritt, "30");
  TippeUndVerlasse(f.Enumrows, "2190");
  const std::string p = dir + "/p.txt";
  const bool ok = Speichern(ui, p);
  const auto texte = ui.Texts("message");
  std::cout << "typed 30 min / 2190 steps: saved " << ok << "; " << ::testing::PrintToString(texte) << "\n";
  if (!ok) {
    EXPECT_EQ(texte.size(), 1u);
    EXPECT_FALSE(fs::exists(p));
    return;
  }
  ui.Clear();
  Oeffnen(ui, p);
  EXPECT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
  const std::string q = dir + "/q.txt";
  ASSERT_TRUE(Speichern(ui, q)) << ::testing::PrintToString(ui.Texts("message"));
  const int diff = Unterschiede(p, q);
  std::cout << "  reopened and saved again: " << diff << " differing lines\n";
  EXPECT_EQ(diff, 0);
}

// A project whose header asks for another year of steps (a short year, steps
// of 120 or 240 minutes, a day as one step) opens, but its save is refused
// with the steps it has and the steps it needs; nothing is written, and the
// project saved before opens and saves as it was.
TEST_P(ShortRuns, AShortYearIsRefusedBeforeTheSaveWritesAnything) {
  ScriptedInteraction ui;
  Projekt(ui);
  const std::string p = dir + "/p.txt";
  ASSERT_TRUE(Speichern(ui, p)) << ::testing::PrintToString(ui.Texts("message"));
  struct Kurz {
    const char* schritte;
    const char* minuten;
  };
  for (const Kurz k : {Kurz{"2190", "240"}, Kurz{"4380", "120"}, Kurz{"365", "1440"}, Kurz{"96", "60"},
                       Kurz{"8000", "60"}}) {
    SCOPED_TRACE(std::string(k.schritte) + " x " + k.minuten);
    std::vector<std::string> z = Zeilen(p);
    Kopfwert(z, "numrows", k.schritte);
    Kopfwert(z, "Zeitschritt", k.minuten);
    const std::string kurz = dir + "/kurz_" + k.schritte + ".txt";
    Schreiben(kurz, z);
    ui.Clear();
    Oeffnen(ui, kurz);
    ASSERT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
    const std::string q = dir + "/q_" + k.schritte + ".txt";
    EXPECT_FALSE(Speichern(ui, q));
    const auto texte = ui.Texts("message");
    ASSERT_EQ(texte.size(), 1u) << ::testing::PrintToString(texte);
    EXPECT_NE(texte[0].find(std::string("numrows ") + k.schritte), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("run 8760 steps of 60 min"), std::string::npos) << texte[0];
    std::cout << "[" << k.schritte << " x " << k.minuten << " min] " << texte[0] << "\n";
    EXPECT_FALSE(fs::exists(q));
  }
  // Nothing but the files the test wrote is in the folder.
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    EXPECT_TRUE(n == "p.txt" || n == "mess.txt" || n.rfind("kurz_", 0) == 0) << n;
    ++dateien;
  }
  EXPECT_GT(dateien, 0);

  ui.Clear();
  Oeffnen(ui, p);
  EXPECT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
  EXPECT_TRUE(GetParam() != Art::Lueftung || Systemsimulation);
  const std::string r = dir + "/r.txt";
  ASSERT_TRUE(Speichern(ui, r)) << ::testing::PrintToString(ui.Texts("message"));
  ui.Clear();
  Oeffnen(ui, r);
  EXPECT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
}

INSTANTIATE_TEST_SUITE_P(Arten, ShortRuns,
                         ::testing::Values(Art::Rueckkuehler, Art::Kollektoren, Art::Lueftung, Art::Messwerte), Name);

}  // namespace
}  // namespace qeb
