// Regeneration plants on an office of six probes: the heat each plant puts
// into or takes out of the ground, year by year, against what the building
// and the sun offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"

namespace qeb {
namespace {

struct OfficeYear {
  double injected = 0.0;   // kWh into the ground in the last year (positive)
  double extracted = 0.0;  // kWh out of the ground in the last year
  double idleExtracted = 0.0;  // kWh out of the ground in hours whose load asked for none
  int idleExtractionHours = 0;
  double collector = 0.0;  // kWh the plant hour booked for the collectors in the last year
  double tMin = 0.0;       // lowest brine temperature of the run
  double recooler = 0.0;   // kWh the recooler passed to the brine in the last year
  double recoolerCooling = 0.0;  // of it, in the hours whose load cools the building
  double demand = 0.0;     // kWh the loads asked of the ground in the last year (flowing hours)
  double groundNet = 0.0;  // kWh the ground gave its brine in the last year, by its inlet and outlet
  double airOnlyDemand = 0.0;  // kWh asked in the last year's heating hours at or above Ta_nurLuftbetrieb
  double airOnlyGround = 0.0;  // kWh the probes gave in those hours
  int airOnlyHours = 0;
  bool finite = true;
};

enum class Plant { None, RejectingRecooler, HeatSourceRecooler, Solar };

struct Office {
  bool cooling = true;
  Plant plant = Plant::None;
  double area = 100.0;       // m² of collectors
  double collectorFlow = 0.3;  // kg/s
  int years = 25;
  bool summer = false;  // "Regeneration im Sommer"
  double airOnlyFrom = 1000.0;  // "Nur Luftbetrieb ab Ta"
};

// Six probes of 150 m in a row, 7.5 m apart; 60,000 kWh of heating from a
// 35 kW heat pump, 30,000 kWh of cooling at 25 kW by a chiller of EER 3. The
// hourly loads are generated from the monthly shares (command -6) and read
// back as the project, as the input window does before a run.
OfficeYear RunOffice(const Office& o, const std::string& file) {
  Simulate(-3);
  StandardWetterjahrKopieren(Aussentemperatur, Luftfeuchte, Globalstrahlung);
  writefile = false;
  Leistung = true;
  Leistungsinput = true;
  stationaer = true;
  AnzahlSonden = 6;
  Sondenlaenge = 150.0;
  Sondenabstand = 7.5;
  g_Sondenabstand = 7.5;
  Lastprofil2 = true;
  Heizleistung_Vollast = 35.0;
  Heizleistung_Teillast = 35.0;
  COP_Volllast = 4.2;
  COP_Heizlast = 4.2;
  HeizlastWW = 0.0;
  Heizleistung_WW = 0.0;
  Jahresheizlast = 60000.0;
  Jahreskuehllast = o.cooling ? 30000.0 : 0.0;
  Kuehlleistung = o.cooling ? 25.0 : 0.0;
  KuehlleistungVollast = 0.0;
  EER_Kuehllast = 3.0;
  for (int m = 1; m <= 12; ++m) {
    Heizlast[m] = Heizanteil[m] * Jahresheizlast;
    Kuehllast[m] = Kuehlanteil[m] * Jahreskuehllast;
  }
  Auslegungsentzug = Heizleistung_Vollast / COP_Volllast * (COP_Volllast - 1.0);
  Auslegungsmassenstrom = Auslegungsentzug / cpSole / DeltaVerdampfer * 1000.0;
  Massenstrom = Auslegungsmassenstrom;
  QSource = Auslegungsentzug;
  solar = o.plant == Plant::Solar;
  mitRueckkuehler = o.plant == Plant::RejectingRecooler || o.plant == Plant::HeatSourceRecooler;
  RueckkuehlerHeizen = o.plant == Plant::HeatSourceRecooler;
  SommerRegeneration = o.summer;
  Ta_nurLuftbetrieb = o.airOnlyFrom;
  if (mitRueckkuehler) {
    RueckkuehlLeistung = 25.0;
    mKollektor = RueckkuehlLeistung * 1000.0 / 5.0 / cp_Kollektor;
  }
  if (solar) {
    Kollektor = o.area;
    mKollektor = o.collectorFlow;
    KollektorFaktor = 1.0;
  }
  Inputfile2 = file;
  Simulate(-6);
  readfile = true;
  Inputfile = file;
  Simulate(-2);
  LastYear = o.years;
  Simulate(-1);
  Schrittzaehler = 0;
  Jahr = 1;
  OfficeYear r;
  while (Jahr <= LastYear) {
    Vorlauf = Jahr < LastYear;
    ++Schrittzaehler;
    const int h = Schrittzaehler;
    const bool last = Jahr == LastYear;
    int code = 0;
    Simulate(code);
    if (!std::isfinite(TSink) || !std::isfinite(TSource) || !std::isfinite(QSource)) r.finite = false;
    if (last && Massenstrom > 0.0001) {
      if (QSource < 0.0) r.injected -= QSource;
      if (QSource > 0.0) r.extracted += QSource;
      if (QSource > 0.001 && QSourceSoll <= 0.0) {
        r.idleExtracted += QSource;
        ++r.idleExtractionHours;
      }
    }
    if (last) r.collector += QKollektorStunde[h];
    if (last) r.recooler += QRueckkuehlStunde[h];
    if (last && QSourceSoll < 0.0) r.recoolerCooling += QRueckkuehlStunde[h];
    if (last && Massenstrom > 0.0001 && QSourceSoll > 0.0 && Aussentemperatur[h] >= Ta_nurLuftbetrieb) {
      r.airOnlyDemand += QSourceSoll;
      r.airOnlyGround += QStunde[h];
      ++r.airOnlyHours;
    }
    if (last && Massenstrom > 0.0001) {
      r.demand += QSourceSoll;
      r.groundNet += (TSource - TSoleAb[0]) * Massenstrom * cpSole / 1000.0;
    }
  }
  int finish = -4;
  Simulate(finish);
  r.tMin = TSinkMin;
  solar = false;
  mitRueckkuehler = false;
  Lastprofil2 = false;
  std::remove(file.c_str());
  return r;
}

// The chiller's condenser heat is the only heat a rejecting recooler has to
// give to the air: it may keep some of it out of the ground, never take more.
// The ground then gives the heat pump what it gives without the recooler, in
// the heat pump's hours only, and ends no colder than without any cooling.
TEST(PlantOffice, RejectingRecoolerDrawsNoHeatFromTheGround) {
  Office o;
  const OfficeYear chiller = RunOffice(o, "office_chiller.qeb");
  o.plant = Plant::RejectingRecooler;
  const OfficeYear recooler = RunOffice(o, "office_recooler.qeb");
  o.plant = Plant::None;
  o.cooling = false;
  const OfficeYear heatingOnly = RunOffice(o, "office_heating.qeb");
  ASSERT_TRUE(recooler.finite);
  // 30,000 kWh of cooling at EER 3 bring at most 40,000 kWh into the brine
  EXPECT_GT(chiller.injected, 0.95 * 40000.0);
  EXPECT_LE(chiller.injected, 40000.0 * 1.001);
  EXPECT_LT(recooler.injected, chiller.injected);
  EXPECT_GT(recooler.injected, 0.0);
  EXPECT_EQ(recooler.idleExtractionHours, 0) << recooler.idleExtracted << " kWh";
  EXPECT_NEAR(recooler.extracted, chiller.extracted, 0.01 * chiller.extracted);
  EXPECT_LE(recooler.tMin, chiller.tMin + 0.01);
  EXPECT_GE(recooler.tMin, heatingOnly.tMin - 0.01);
}

// Unglazed collectors of a new project: the hour's balance with losses
// linear in the mean temperature above the air gives the yield per
// (1 + A U / (2 m c)), with the inlet near the air on average. Between two
// flows the yearly yields keep that ratio; at the lower flows the collector
// loop of the hour would run away if it were iterated on the outlet.
TEST(PlantOffice, CollectorYieldFallsSmoothlyWithTheFlow) {
  Office o;
  o.cooling = false;
  o.plant = Plant::Solar;
  o.area = 100.0;
  double yield[3] = {};
  const double flows[3] = {0.3, 0.2, 0.1};
  for (int k = 0; k < 3; ++k) {
    o.collectorFlow = flows[k];
    const OfficeYear r = RunOffice(o, "office_solar.qeb");
    ASSERT_TRUE(r.finite);
    yield[k] = r.collector;
  }
  Simulate(-3);
  const double losses = o.area * (b_1 + b_2 * u);
  auto spread = [&](double m) { return 1.0 + losses / (2.0 * m * cp_Kollektor); };
  EXPECT_GT(yield[0], 20000.0);
  for (int k = 1; k < 3; ++k) {
    EXPECT_LT(yield[k], yield[k - 1]) << flows[k];
    EXPECT_NEAR(yield[k] / yield[0], spread(0.3) / spread(flows[k]), 0.05) << flows[k] << " kg/s: " << yield[k];
  }
}

// The ground is told nothing of the plant but the brine it gets back; what
// it gave that brine over the year, by its own inlet and outlet, is what the
// heat pump asked of it less what the plant brought. The collectors are
// credited with that heat, and the yearly sums of the run with what the
// ground took, whatever the return limit cut off on a sunny day.
TEST(PlantOffice, CollectorYieldIsTheHeatTheGroundReceived) {
  Office o;
  o.cooling = false;
  o.plant = Plant::Solar;
  const OfficeYear r = RunOffice(o, "office_solar_books.qeb");
  ASSERT_TRUE(r.finite);
  const double fromPlant = r.demand - r.groundNet;
  EXPECT_GT(fromPlant, 30000.0);
  EXPECT_NEAR(r.collector, fromPlant, 0.005 * fromPlant);
  EXPECT_NEAR(r.extracted - r.injected, r.groundNet, 0.005 * r.injected);
}

// A recooler drawing heat from the air, no collectors: nothing is credited
// to collectors, and the recooler's heat is what the ground received beyond
// the heat pump's own.
TEST(PlantOffice, RecoolerWithoutCollectorsBooksOnlyItsOwnHeat) {
  Office o;
  o.cooling = false;
  o.plant = Plant::HeatSourceRecooler;
  const OfficeYear r = RunOffice(o, "office_airsource_books.qeb");
  ASSERT_TRUE(r.finite);
  EXPECT_EQ(r.collector, 0.0);
  const double fromPlant = r.demand - r.groundNet;
  EXPECT_GT(fromPlant, 10000.0);
  EXPECT_NEAR(r.recooler, fromPlant, 0.01 * fromPlant);
}

// The exchanger drawing heat from the air gives the ground heat in the hours
// that cool the building only with "Regeneration im Sommer"; the choice is
// saved with the project and read back.
TEST(PlantOffice, SummerRegenerationIsTheEngineersChoice) {
  for (const bool summer : {false, true}) {
    SCOPED_TRACE(summer);
    Office o;
    o.plant = Plant::HeatSourceRecooler;
    o.summer = summer;
    o.years = 3;
    const OfficeYear r = RunOffice(o, "office_summer.qeb");
    ASSERT_TRUE(r.finite);
    EXPECT_GT(r.recooler, 1000.0);
    if (summer)
      EXPECT_GT(r.recoolerCooling, 10.0);
    else
      EXPECT_EQ(r.recoolerCooling, 0.0);
    SommerRegeneration = summer;
    int zs = 60, spj = 8760;
    WriteOutputHeader("office_summer_saved.qeb", zs, spj);
    AusgabeText.Close();
    Simulate(-3);
    readfile = true;
    Inputfile = "office_summer_saved.qeb";
    Simulate(-2);
    Eingabedatei.Close();
    EXPECT_EQ(SommerRegeneration, summer);
    std::remove("office_summer_saved.qeb");
  }
  Simulate(-3);
}

// "Nur Luftbetrieb ab Ta": in the heating hours at or above that outdoor
// temperature the heat pump draws from the air alone: the probes give
// nothing, and the air's heat is the hours' demand, booked in the year's sum.
TEST(PlantOffice, AirOnlyFromTaLeavesTheProbesAtRest) {
  Office o;
  o.plant = Plant::HeatSourceRecooler;
  o.airOnlyFrom = 5.0;
  o.years = 3;
  const OfficeYear r = RunOffice(o, "office_air_only.qeb");
  ASSERT_TRUE(r.finite);
  EXPECT_GT(r.airOnlyHours, 100);
  EXPECT_NEAR(r.airOnlyGround, 0.0, 1e-6);
  EXPECT_EQ(StundenNurLuft, r.airOnlyHours);
  EXPECT_NEAR(QNurLuftJahr, r.airOnlyDemand, 1e-6 * r.airOnlyDemand);
  Simulate(-3);
}

}  // namespace
}  // namespace qeb
