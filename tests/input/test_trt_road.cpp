// Every road that runs the simulated response test runs it at the probe
// length entered: "Berechnung", saving, the graph window's "Berechnung" and
// "TRT-File" size nothing, ask nothing about sizing, and leave what the
// engineer typed (the test's extraction power, the sizing switch) as it was.
// A synthetic test of 6 kW for 72 hours into 100 m, evaluated from the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

// The value of a project-file line, found by its key.
std::string Zeile(const std::string& datei, const std::string& key) {
  std::ifstream in(datei, std::ios::binary);
  std::string z;
  while (std::getline(in, z)) {
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.size() > key.size() && z.compare(z.size() - key.size() - 1, std::string::npos, "\t" + key) == 0)
      return z.substr(0, z.find('\t'));
  }
  ADD_FAILURE() << key << " not in " << datei;
  return {};
}

class TRTRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    Hauptlauf = true;
    Projektdateiname.clear();
    GespeichertUnter.clear();
    GeoeffneteDatei.clear();
    TRTProjektTrt.clear();
    TRTProjektXls.clear();
    TRTAusgewertet = false;
    TRTModus = false;
    dir = FrischerOrdner("trtroad_");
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
    f.ELaenge_im_Feld->setItemIndex(1);
    Laenge_berechnen = false;
    Laenge_im_Feld = false;
  }
  // "TRT" in the import menu, the measurement chosen in the dialog; then
  // sizing asked for with a limit the test's fluid never comes near.
  void AuswertenUndGroessenVerlangen() {
    {
      ScriptedInteraction ui;
      ui.AnswerFile(messung);
      f.TRT->trigger();
      ASSERT_TRUE(TRTAusgewertet);
    }
    ASSERT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
    f.ELaenge_berechnen->button(0)->click();  // "ja"
    TippeUndVerlasse(f.EMinSondentemp, "-1.5");
  }
  // Every question and message the road showed but the ones it may show.
  static std::vector<std::string> Gefragt(const ScriptedInteraction& ui, const std::vector<std::string>& erlaubt = {}) {
    std::vector<std::string> r;
    for (const auto& s : ui.Shown_()) {
      // The save's own name, description and file.
      bool ok = s.kind == "input" || s.kind == "save";
      for (const auto& e : erlaubt) ok = ok || s.text.find(e) != std::string::npos;
      if (!ok) r.push_back(s.kind + ": " + s.text);
    }
    return r;
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir, messung;
};

// "Berechnung" simulates the test at 100 m: no sizing, no question.
TEST_F(TRTRoad, BerechnungRunsTheTestAtTheLengthEntered) {
  AuswertenUndGroessenVerlangen();
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  EXPECT_EQ(Gefragt(ui), std::vector<std::string>{});
  EXPECT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  EXPECT_FALSE(SizingNichtKonvergiert);
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("100.0"));
  // 6 kW into 100 m for the test's hours, as measured.
  EXPECT_NEAR(TRTQSource[60], -6.0, 0.1);
  // The inputs stay as the engineer left them.
  EXPECT_EQ(f.ELaenge_berechnen->itemIndex(), 0);
  EXPECT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
}

// With the recovery simulated ("TRT ohne Nachlauf" Nein) the run's last
// hours have no power: the extraction power entered stays all the same.
TEST_F(TRTRoad, BerechnungWithTheRecoveryKeepsTheExtractionPower) {
  AuswertenUndGroessenVerlangen();
  f.ETRT4->button(1)->click();  // "nein"
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  EXPECT_EQ(Gefragt(ui), std::vector<std::string>{});
  EXPECT_NEAR(TRTQSource[100], 0.0, 1e-9);
  EXPECT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
}

// The graph window's own "Berechnung" is the same simulated test.
TEST_F(TRTRoad, TheGraphWindowsBerechnungRunsTheTestAtTheLengthEntered) {
  AuswertenUndGroessenVerlangen();
  {
    ScriptedInteraction ui;
    for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
    f.Button14->click();
  }
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  Form4->Button5->click();
  EXPECT_EQ(Gefragt(ui), std::vector<std::string>{});
  EXPECT_FALSE(SizingNichtKonvergiert);
  EXPECT_EQ(Sondenlaenge, 100.0);
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("100.0"));
}

// Saving calculates the project: the test at 100 m. The file keeps the
// sizing switch and the extraction power as typed.
TEST_F(TRTRoad, SavingRunsTheTestAtTheLengthEnteredAndKeepsWhatWasTyped) {
  AuswertenUndGroessenVerlangen();
  const std::string projekt = dir + "/bohrung.txt";
  ScriptedInteraction ui;
  ui.AnswerInput("Bohrung Test");
  ui.AnswerInput("Variante A");
  ui.AnswerFile(projekt);
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  f.ToolButtonSpeichern->click();
  ASSERT_TRUE(fs::exists(projekt));
  EXPECT_EQ(Gefragt(ui, {"gespeichert"}), std::vector<std::string>{});
  EXPECT_EQ(std::stod(Zeile(projekt, "Sondenlaenge")), 100.0);
  EXPECT_EQ(Zeile(projekt, "Laenge_berechnen"), "TRUE");
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("100.0"));
  EXPECT_EQ(f.ELaenge_berechnen->itemIndex(), 0);
  EXPECT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
}

// "TRT-File" leaves the extraction power the evaluation set as it was.
TEST_F(TRTRoad, TRTFileLeavesTheExtractionPowerAsShown) {
  AuswertenUndGroessenVerlangen();
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  f.Button12->click();  // "TRT-File"
  EXPECT_EQ(Gefragt(ui), std::vector<std::string>{});
  ASSERT_TRUE(fs::exists("TRT_Temp.txt"));
  EXPECT_EQ(f.EQSource->text(), QStringLiteral("-6.00"));
  f.EingabenUebernehmen();
  EXPECT_DOUBLE_EQ(QSource, -6.0);
}

}  // namespace
}  // namespace qeb
