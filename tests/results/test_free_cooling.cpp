// Free cooling of an office typed into the window and calculated: six
// boreholes of 150 m in a row, 60,000 kWh of heating with a 35 kW heat pump,
// 30,000 kWh of cooling at 25 kW with an EER of 3, 25 years. Hand balances:
// free cooling gives the ground the building's heat, at most 30,000 kWh; a
// chiller that takes the hours free cooling cannot carry adds its compressor
// work once (heating COP 3.5: 1.4 kWh into the ground per kWh of cooling);
// heating hours take out the same heat whatever cools the building.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QtTest/QTest>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "shell/start.h"
#include "results/verlauf.h"
#include "tests/support/run_hours.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

constexpr double kKuehlung = 30000.0;  // kWh the building asks

double Zahl(QLineEdit* e) { return e->text().toDouble(); }

class FreeCoolingOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    BueroMitSechsSonden();
  }
  void TearDown() override {
    Resultat->hide();
    Form4->hide();
  }
  // Berechnung, then Resultate.
  void Rechnen() {
    ScriptedInteraction ui;
    for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
    f.Button14->click();
    ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
    f.Result->click();
    ASSERT_TRUE(Resultat->isVisible());
  }
  double Eintrag() { return Zahl(Resultat->ESummeQKuehl); }
  double Entzug() { return Zahl(Resultat->ESummeQHeiz); }
  TForm1& f = *(CreateApplicationWindows(), Form1);
};

TEST_F(FreeCoolingOffice, FreeCoolingGivesTheGroundTheBuildingsHeat) {
  f.EFreecooling2->button(0)->click();
  // The building's return temperature is there to see and type.
  EXPECT_TRUE(f.ETSink3->isVisibleTo(f.Lastprofil));
  EXPECT_TRUE(f.Label354->isVisibleTo(f.Lastprofil));
  EXPECT_EQ(f.ETSink3->text(), QStringLiteral("20.00"));
  Rechnen();
  // At 20 °C on 900 m of boreholes nearly every cooling hour is covered, and
  // never more than the building's heat.
  EXPECT_LE(Eintrag(), kKuehlung);
  EXPECT_GE(Eintrag(), 0.95 * kKuehlung);
  EXPECT_GE(Zahl(Resultat->EDeckungsbeitrag), 95.0);
  EXPECT_LE(Zahl(Resultat->EDeckungsbeitrag), 100.0);
}

TEST_F(FreeCoolingOffice, TheChillerAddsItsCondenserHeatOnce) {
  f.EFreecooling2->button(0)->click();
  f.ERueckkuehlung->button(0)->click();
  TippeUndVerlasse(f.ECOPRueckkuehlung, "3.5");
  TippeUndVerlasse(f.EMinDeckungFreecooling, "0.7");
  // Brine that may come back at no more than 13 °C leaves many hours to the chiller.
  TippeUndVerlasse(f.ETSink3, "13");
  Rechnen();
  const double kaelte = Zahl(Resultat->EEnergieKaeltemaschine);
  EXPECT_GT(kaelte, 0.0);
  EXPECT_LE(kaelte, kKuehlung);
  // Into the ground: the free share (at most what the chiller left) plus 1.4
  // times the chiller's cooling.
  const double frei = Eintrag() - 1.4 * kaelte;
  EXPECT_GE(frei, -1.0);
  EXPECT_LE(frei, kKuehlung - kaelte + 1.0);
  EXPECT_LE(Eintrag(), 1.4 * kKuehlung);
}

TEST_F(FreeCoolingOffice, TheAlternatingModeTakesOutOnlyTheHeatingsHeat) {
  f.EAufteilung->button(0)->click();
  f.EFeld1->button(1)->click();  // the free-cooling field's years are simulated
  Rechnen();
  const double ohne = Entzug();
  Resultat->hide();
  f.EFreecooling2->button(0)->click();
  Rechnen();
  EXPECT_NEAR(Entzug(), ohne, 0.01 * ohne);
  // The free-cooling field cools with the free-cooling energy typed, for
  // both halves of the split: no more goes in.
  EXPECT_LE(Eintrag(), 2.0 * JahresFreecooling + 1.0);
}

TEST_F(FreeCoolingOffice, TheAlternatingModesCoolingFieldCoolsFreely) {
  f.EAufteilung->button(0)->click();
  f.EFreecooling2->button(0)->click();
  // Field 1 chosen: the last of 25 years is an odd one, the field that takes
  // the building's cooling. The alternating mode puts all of it on each
  // field in its years, twice what it would bring the whole field.
  Rechnen();
  const double verlangt = 2.0 * kKuehlung;
  // Free cooling gives the ground the building's heat, no condenser heat.
  EXPECT_LE(Eintrag(), verlangt);
  // The share shown is the one the ground covered.
  EXPECT_NEAR(Zahl(Resultat->EDeckungsbeitrag), 100.0 * Eintrag() / verlangt, 2.0);
}

TEST_F(FreeCoolingOffice, WithoutFreeCoolingTheChillerCoolsTheBuilding) {
  f.EFreecooling2->button(1)->click();
  Rechnen();
  // All of the building's cooling comes from the chiller, which puts it
  // into the ground with its compressor work: 1 + 1/3 per kWh at EER 3.
  const double kaelte = Zahl(Resultat->EEnergieKaeltemaschine);
  EXPECT_NEAR(kaelte, kKuehlung, 0.03 * kKuehlung);
  EXPECT_NEAR(Eintrag(), kaelte * 4.0 / 3.0, 0.005 * Eintrag());
}

TEST_F(FreeCoolingOffice, CollectorsLeaveTheBuildingsCoolingAsChosen) {
  f.EFreecooling2->button(1)->click();
  f.ESolar->button(0)->click();
  EXPECT_FALSE(Freecooling);
  EXPECT_EQ(f.EFreecooling2->itemIndex(), 1);
  Rechnen();
  // The chiller's heat, 30,000 kWh × (1 + 1/3), goes into the ground besides
  // what the collectors give (a few hours above the cooling power give less).
  EXPECT_GE(Eintrag(), 0.98 * kKuehlung * 4.0 / 3.0);
}

// Collectors added and removed again: while they are there the load rows
// carry their return limit, once they are gone the temperature typed before.
TEST_F(FreeCoolingOffice, CollectorsSwitchedOffLeaveTheReturnTemperatureTyped) {
  TippeUndVerlasse(f.ETSink2, "18");
  f.ESolar->button(0)->click();
  EXPECT_EQ(f.ETSink2->text(), QStringLiteral("40.00"));  // the collectors' limit, shown
  Rechnen();
  EXPECT_EQ(TTSink, 40.0);  // and taken while they are there
  Resultat->hide();
  f.ESolar->button(1)->click();
  EXPECT_EQ(f.ETSink2->text(), QStringLiteral("18.00"));
  Rechnen();
  EXPECT_EQ(TTSink, 18.0);
}


// Alternating fields cooling freely with 10 m² of collectors, either field's
// years simulated: the share of the cooling covered is at most all of it,
// and the course window's daily extremes of the last year are those of that
// year's own running hours, as the run made them.
TEST_F(FreeCoolingOffice, TheAlternatingYearsKeepTheirOwnHours) {
  for (const int feld : {0, 1}) {
    SCOPED_TRACE(feld);
    f.EAufteilung->button(0)->click();
    f.EFreecooling2->button(0)->click();
    f.ESolar->button(0)->click();
    TippeUndVerlasse(f.EKollektor, "10");
    f.Button15->click();
    f.EFeld1->button(feld)->click();
    std::vector<Hour> stunden;
    StundenAufzeichnen(stunden);
    Rechnen();
    SetEscapeProbe(nullptr);
    EXPECT_GT(Zahl(Resultat->EDeckungsbeitrag), 0.0);
    EXPECT_LE(Zahl(Resultat->EDeckungsbeitrag), 100.0);
    Resultat->hide();
    Form9->Button10Click();
    double mn[366], mx[366];
    std::fill(mn, mn + 366, 9999.0);
    std::fill(mx, mx + 366, -9999.0);
    for (const Hour& h : stunden) {
      if (h.jahr != LastYear || h.m <= 0.001) continue;
      const int d = (h.stunde - 1) / 24 + 1;
      mn[d] = std::min(mn[d], h.tSink);
      mx[d] = std::max(mx[d], h.tSink);
    }
    int verschieden = 0;
    for (int d = 1; d <= 365; ++d)
      if (mn[d] < 9999.0 && (std::fabs(TSinkMinTag[d] - mn[d]) > 1e-9 || std::fabs(TSinkMaxTag[d] - mx[d]) > 1e-9))
        ++verschieden;
    EXPECT_EQ(verschieden, 0);
    Form9->close();
  }
}

}  // namespace
}  // namespace qeb
