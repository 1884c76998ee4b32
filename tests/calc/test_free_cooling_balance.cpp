// Free cooling against hand energy balances: a building that asks 2 kW of
// cooling every hour of a year gives the boreholes 2 kW × 8760 h = 17,520 kWh
// when the brine may come back from it warm enough, and nothing when it may
// not; a chiller that takes an hour adds its compressor work to that hour
// once; in the alternating mode a cooling hour never takes heat out.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Erdsonden.h"
#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "tests/support/run_road.h"

namespace qeb {
namespace {

constexpr double kKuehlung = 2.0;                       // kW the building asks, every hour
constexpr double kJahr = kKuehlung * 8760.0;            // kWh of the year: 17,520
constexpr double kCop = 3.5;                            // the chiller's heating COP
constexpr double kKondensator = kCop / (kCop - 1.0);    // condenser heat per unit of cooling: 1.4

class FreeCoolingBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    QuietRunDefaults();
    Sondenlaenge = 150.0;
    Freecooling = true;
    Leistung = true;
    QSource = -kKuehlung;
    Massenstrom = 0.3;
  }
  // The run as the run driver makes it; what the boreholes took in, kWh.
  double Eintrag() {
    RunAsTheDriverDoes();
    return -QKuehlSumme;
  }
};

// The building's return temperature of the project (20 °C, well above the
// ground's 10-12 °C): 0.3 kg/s can carry 2 kW with 1.8 K of warming, so every
// hour is covered. Whatever a caller left in the run's own floor.
TEST_F(FreeCoolingBalance, TheProjectsReturnTemperatureCarriesTheBuildingsCooling) {
  ASSERT_DOUBLE_EQ(TSink3, 20.0);
  TSinkVorgabe2 = 0.0;
  EXPECT_NEAR(Eintrag(), kJahr, 0.001 * kJahr);
  EXPECT_NEAR(QFreecoolingSumme, -kJahr, 0.001 * kJahr);
  // A return no warmer than the ground's coldest layer gives the ground nothing.
  SetUp();
  TSink3 = 5.0;
  EXPECT_NEAR(Eintrag(), 0.0, 1.0);
}

// With the chiller for the uncovered share: at a 20 °C return free cooling
// covers every hour, the chiller never runs; at 5 °C it covers none, and the
// chiller takes each hour with 1.4 × 2 kW of condenser heat, no more.
TEST_F(FreeCoolingBalance, TheChillerAddsItsCondenserHeatOnce) {
  Rueckkuehlung = true;
  COPRueckkuehlung = kCop;
  MinDeckungFreecooling = 0.7;
  EXPECT_NEAR(Eintrag(), kJahr, 0.001 * kJahr);
  EXPECT_NEAR(QKaeltemaschineJahr, 0.0, 1e-9);

  SetUp();
  Rueckkuehlung = true;
  COPRueckkuehlung = kCop;
  MinDeckungFreecooling = 0.7;
  TSink3 = 5.0;
  EXPECT_NEAR(Eintrag(), kJahr * kKondensator, 0.001 * kJahr);
  EXPECT_NEAR(QKaeltemaschineJahr, -kJahr, 0.001 * kJahr);

  // A minimum share of 0 never calls the chiller: what free cooling gives
  // is all the ground takes.
  SetUp();
  Rueckkuehlung = true;
  COPRueckkuehlung = kCop;
  MinDeckungFreecooling = 0.0;
  TSink3 = 5.0;
  EXPECT_NEAR(Eintrag(), 0.0, 1.0);
  EXPECT_NEAR(QKaeltemaschineJahr, 0.0, 1e-9);
}

// The alternating mode's free-cooling field: its cooling hours take the
// building's heat at the project's return temperature and never give heat
// out of the ground.
TEST_F(FreeCoolingBalance, TheAlternatingModesFreeCoolingFieldTakesTheBuildingsCooling) {
  Aufteilung = true;
  Feld1 = false;  // year 1 runs the first field's loads
  for (int h = 0; h <= 8760; ++h) {
    QStundeFeld1[h] = -kKuehlung;
    MassenstromFeld1[h] = 0.3;
  }
  EXPECT_NEAR(Eintrag(), kJahr, 0.001 * kJahr);
  EXPECT_NEAR(QHeizSumme, 0.0, 1e-9);
}

// The file's switch for the hourly cooling temperatures of its rows: with it,
// rows that let the brine come back at 5 °C cool nothing, whatever the
// project's return temperature.
TEST_F(FreeCoolingBalance, TheFilesHourlyCoolingTemperaturesApplyWhenItsSwitchIsOn) {
  Lasteinlesen = true;
  Reserve18Schalter = 1;
  for (int h = 0; h <= 8760; ++h) TSinkKuehlStunde[h] = 5.0;
  EXPECT_NEAR(Eintrag(), 0.0, 1.0);
  SetUp();
  Lasteinlesen = true;
  Reserve18Schalter = 0;
  for (int h = 0; h <= 8760; ++h) TSinkKuehlStunde[h] = 5.0;
  EXPECT_NEAR(Eintrag(), kJahr, 0.001 * kJahr);
}

}  // namespace
}  // namespace qeb
