// The specific extraction energy the load tab shows for an office that cools
// by free cooling: six boreholes of 150 m, 60,000 kWh of heating at a COP of
// 4.2, 30,000 kWh of cooling. Hand balance: the heat pump takes
// 60,000 × (1 − 1/4.2) = 45,714 kWh from the ground, free cooling gives back
// the building's 30,000 kWh (no compressor work), so the ground loses
// 15,714 kWh a year, 17.5 kWh per metre of borehole. A chiller would have
// given back 40,000 kWh and left 6.3 kWh/m: the figure an engineer checks
// against the ground's limit must not be that one when free cooling is chosen.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QtTest/QTest>
#include <cmath>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "shell/start.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

constexpr double kMeter = 6 * 150.0;
constexpr double kFreiHand = (60000.0 * (1.0 - 1.0 / 4.2) - 30000.0) / kMeter;           // 17.46
constexpr double kKaeltemaschineHand = (60000.0 * (1.0 - 1.0 / 4.2) - 40000.0) / kMeter;  // 6.35

double Zahl(QLineEdit* e) { return e->text().toDouble(); }

class FreeCoolingExtraction : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    BueroMitSechsSonden("4.2");
  }
  void TearDown() override {
    Resultat->hide();
    Form4->hide();
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
};

TEST_F(FreeCoolingExtraction, TheLoadTabShowsWhatTheGroundLosesWithFreeCooling) {
  EXPECT_NEAR(Zahl(f.ESpez_Entzug_kWh), kKaeltemaschineHand, 0.051);
  f.EFreecooling2->button(0)->click();
  EXPECT_NEAR(Zahl(f.ESpez_Entzug_kWh), kFreiHand, 0.051);
  // The split shows its own figure, and leaving it shows the office's again.
  f.EAufteilung->button(0)->click();
  EXPECT_GT(std::fabs(Zahl(f.ESpez_Entzug_kWh) - kFreiHand), 1.0);
  f.EAufteilung->button(1)->click();
  EXPECT_NEAR(Zahl(f.ESpez_Entzug_kWh), kFreiHand, 0.051);

  // The run agrees: what it takes out less what free cooling gives back, per
  // metre, within a few percent of the design figure (part-load hours and the
  // few hours free cooling cannot carry make the difference).
  ScriptedInteraction ui;
  for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  f.Result->click();
  ASSERT_TRUE(Resultat->isVisible());
  const double netto = (Zahl(Resultat->ESummeQHeiz) - Zahl(Resultat->ESummeQKuehl)) / kMeter;
  EXPECT_NEAR(netto, kFreiHand, 0.05 * kFreiHand);
  // The results show the run's own figure, not the design's.
  EXPECT_NEAR(Zahl(Resultat->ESpez_Entzug_kWh), netto, 0.051 + 1.0 / kMeter);
}

}  // namespace
}  // namespace qeb
