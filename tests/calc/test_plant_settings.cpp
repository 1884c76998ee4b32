// Plant settings against hand balances: each setting moves the energy its
// label promises, and the heat the ground took by its own inlet and outlet
// is what free cooling, the chiller and the collectors gave it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/QEBMOD.h"
#include "tests/support/run_road.h"

namespace qeb {
namespace {

struct Books {
  double ground = 0.0;      // kWh the ground gave its brine, by its inlet and outlet (negative: took)
  double freeCooling = 0.0; // kWh free cooling gave the boreholes (negative)
  double chiller = 0.0;     // kWh the chiller's condenser gave them (negative)
  double collector = 0.0;   // kWh of the collectors, store included
  double store = 0.0;       // kWh of it into the hot-water store
  double partialCollector = 0.0;  // kWh of the collectors in hours free cooling covers in part
  int partialSunny = 0;
};

// A building asking 2 kW every hour (negative: cooling), 10 m² of collectors
// on the default plant, the second of two years (a collector hour's flow is
// known from the year before).
Books RunBuilding(double load, const std::function<void()>& plant) {
  QuietRunDefaults();
  StandardWetterjahrKopieren(Aussentemperatur, Luftfeuchte, Globalstrahlung);
  Sondenlaenge = 150.0;
  stationaer = true;
  LastYear = 2;
  Leistung = true;
  QSource = load;
  Massenstrom = 0.3;
  Freecooling = load < 0.0;
  solar = true;
  KollektorFaktor = 1.0;
  plant();
  Books b;
  RunAsTheDriverDoes(nullptr, [&b, load] {
    const bool yearEnd = Schrittzaehler == 0;
    const int h = yearEnd ? 8760 : Schrittzaehler;
    if ((yearEnd ? Jahr - 1 : Jahr) != LastYear) return;
    b.ground += (TSourceStunde[h] - TSinkStunde[h]) * MassenstromStunde[h] * cpSole / 1000.0;
    b.freeCooling += QFreecoolingStunde[h];
    if (Kaelteleistung < 0.0) b.chiller += Kaelteleistung;
    b.collector += QKollektorStunde[h];
    b.store += QwwSolarStunde[h];
    const double fc = QFreecoolingStunde[h];
    if (fc < 0.0 && fc > load + 1e-6 && Globalstrahlung[h] * 1000.0 / 3.6 > 10.0) {
      ++b.partialSunny;
      b.partialCollector += QKollektorStunde[h];
    }
  });
  solar = false;
  Freecooling = false;
  WWsolar = false;
  WWPrio = false;
  return b;
}

struct Row {
  const char* setting;
  double load;                         // kW, every hour
  std::function<void()> off, on;       // the setting's two states
  std::function<double(const Books&)> energy;  // what the setting must move
  double atLeast;                      // factor from off to on
};

TEST(PlantSettings, EachSettingMovesItsEnergyAndTheGroundKeepsTheBalance) {
  const Row rows[] = {
      // Collectors in hours free cooling covers only in part (16 °C return):
      // off = no sun on them, on = the year's sun.
      {"collectors, free cooling in part", -2.0, [] { TSink3 = 16.0; Kollektor = 0.0; },
       [] { TSink3 = 16.0; }, [](const Books& b) { return b.partialCollector; }, 1e6},
      // A chiller takes every hour (5 °C return): its condenser heat and the
      // collectors' both reach the ground.
      {"collectors, chiller hours", -2.0,
       [] { TSink3 = 5.0; Rueckkuehlung = true; COPRueckkuehlung = 3.5; MinDeckungFreecooling = 0.7; Kollektor = 0.0; },
       [] { TSink3 = 5.0; Rueckkuehlung = true; COPRueckkuehlung = 3.5; MinDeckungFreecooling = 0.7; },
       [](const Books& b) { return -b.ground; }, 1.1},
      // "WW-Priorität": the store is charged first.
      {"WW-Prioritaet", 2.0, [] { WWsolar = true; }, [] { WWsolar = true; WWPrio = true; },
       [](const Books& b) { return b.store; }, 1.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.setting);
    const Books off = RunBuilding(r.load, r.off);
    const Books on = RunBuilding(r.load, r.on);
    for (const Books* b : {&off, &on}) {
      // Hand balance: what the ground took is what was put into the brine.
      const double put = b->freeCooling + b->chiller - (b->collector - b->store);
      const double expected = r.load > 0.0 ? r.load * 8760.0 - (b->collector - b->store) : put;
      EXPECT_NEAR(b->ground, expected, 0.01 * std::fabs(expected) + 20.0);
    }
    EXPECT_GT(r.energy(on), r.atLeast * std::max(r.energy(off), 1e-6)) << r.energy(off) << " -> " << r.energy(on);
    std::printf("%s: %.1f -> %.1f (partial sunny hours %d)\n", r.setting, r.energy(off), r.energy(on), on.partialSunny);
  }
}

}  // namespace
}  // namespace qeb
