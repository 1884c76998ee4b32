// The hourly plant step: collectors and outdoor-air recooler coupled to the
// brine through the collector-circuit heat exchanger.
#include <algorithm>
#include <cmath>

#include "calc/QEBMOD.h"

namespace qeb {

double TSinkWP = 0.0;
double TSinkEintritt = 0.0;
double TKollektorEin = 0.0;
double TKollektorAus = 0.0;
double TKollektorAusAlt = 0.0;
double QKollektor = 0.0;
double QwwSolar = 0.0;
double QTauscher = 0.0;
double QRueckkuehler = 0.0;
double MSoleTauscher = 0.0;
double TSinkNachTauscher = 0.0;
bool NurLuftbetrieb = false;

double TVLStunde[8761];
double TZulStunde[8761];
double QKollektorStunde[8761];
double QRueckkuehlStunde[8761];
double QNurLuftStunde[8761];
double QNurLuftJahr = 0.0;
int StundenNurLuft = 0;

namespace {

// The year each hour's air-only heat belongs to: the hour is tried again and
// again, and only its last try counts in the year's sum.
int gNurLuftJahr[8761];

void BookAirOnly(int h, double q) {
  const double before = gNurLuftJahr[h] == Jahr ? QNurLuftStunde[h] : 0.0;
  QNurLuftStunde[h] = q;
  gNurLuftJahr[h] = Jahr;
  if (Jahr != LastYear) return;
  QNurLuftJahr += (q - before) * Zeitschritt / 60.0;
  StundenNurLuft += (q > 0.0 ? 1 : 0) - (before > 0.0 ? 1 : 0);
}

constexpr int kMaxDurchlaeufe = 201;       // passes of the collector branches
constexpr int kMaxRueckkuehlZaehler = 101;  // counter limit of the recooler loop
constexpr double kBilanzToleranz = 0.02;   // kW
constexpr double kKeinUmlauf = 0.001;      // kg/s: brine flow at or below this is none

bool BrineFlows() { return Massenstrom > kKeinUmlauf && cpSole > 0.0; }

double SinkAfterHeatPump() {
  if (!BrineFlows()) return TSource;
  return TSource - QVerbraucher * 1000.0 / Massenstrom / cpSole;
}

double SourceFromSink() { return (TSource - TSink) * Massenstrom * cpSole / 1000.0; }

// A recooler that rejects heat to the air (rather than drawing it from the
// air) has work only in hours whose load puts heat into the brine: the
// chiller's condenser heat. In any other hour it could only cool the brine
// the heat pump or the idle loop left, and the ground would make up for that
// cold with heat nothing asked for.
bool RejectingRecooler() { return mitRueckkuehler && !RueckkuehlerHeizen; }
bool HeatToReject() { return BrineFlows() && QSourceSoll < 0.0; }

double Bilanz() { return std::fabs(QKollektor + QRueckkuehler - QwwSolar - QTauscher); }

// An hour without collector heat: the store only loses heat and serves the
// draw, and the circuit stands at the outdoor temperature.
void RestingCircuit(int h) {
  double charge = 0.0;
  TSpeicherStunde[h] = SolarStoreHour(h, charge, 0.0, TKollektorAus);
  TVLStunde[h] = Aussentemperatur[h];
  TZulStunde[h] = Aussentemperatur[h];
}

double CollectorHour(int h, double inlet) {
  double massHour = 0.0;
  return SolarCollectorHour(unverglast, h, inlet, Kollektor, Eta0, a1, b_1, b_2, b_u, mKollektor,
                            cp_Kollektor, QKollektor, massHour, QwwSolar);
}

// The collector-circuit exchanger: the collector or recooler circuit enters at
// TKollektorAus and returns at TKollektorEin; the brine enters at TSinkWP.
// Without circulation the full (zero) flow passes and TSink is its outlet;
// otherwise the brine is split so that the exchanger sees no more capacity on
// its brine side than the collector side offers, and the bypass is mixed back.
void ExchangerStep(double massCollector, double ak) {
  if (!BrineFlows()) {
    HeatExchangerCounterflowShare(ak, zzKollektor, massCollector, cp_Kollektor, TKollektorAus,
                                  Massenstrom, cpSole, TSinkWP, TKollektorEin, TSink, QTauscher);
    return;
  }
  MSoleTauscher = Massenstrom;
  if (massCollector * cp_Kollektor < Massenstrom * cpSole)
    MSoleTauscher = massCollector * cp_Kollektor / cpSole;
  double brineOut = TSinkWP;
  HeatExchangerCounterflowShare(ak, zzKollektor, massCollector, cp_Kollektor, TKollektorAus,
                                MSoleTauscher, cpSole, TSinkWP, TKollektorEin, brineOut, QTauscher);
  TSink = QTauscher * 1000.0 / Massenstrom / cpSole + TSinkWP;
}

// Collectors feeding only the hot-water store, no exchanger to the brine.
void DirectCollectors(int h) {
  QTauscher = 0.0;
  QRueckkuehler = 0.0;
  for (int pass = 1; pass <= kMaxDurchlaeufe; ++pass) {
    if (pass == 2) TKollektorAusAlt = TKollektorAus;
    // one pass starts hot to leave a stuck loop
    TKollektorEin = pass == 30 ? TKollektorAusAlt + 20.0 : TKollektorAus;
    TKollektorAus = CollectorHour(h, TKollektorEin);
    QSource = SourceFromSink();
    if (pass >= 3 && Bilanz() < kBilanzToleranz) break;
  }
}

// Hot-water priority: while the store is below its target, the exchanger to
// the brine takes only what the collector circuit carries above the store's
// temperature, so the circuit comes back to the collectors warm enough to
// charge the store; the rest goes to the ground. Without priority (or with
// the store at its target) the brine cools the circuit as far as it can and
// the store gets what the cooler circuit still gives it.
void StoreFirst(int h, double massCollector) {
  if (!(WWPrio && WWsolar) || !BrineFlows() || !(massCollector > 0.0)) return;
  const double tStore = TSpeicherStunde[h - 1];
  if (tStore >= WWTemperatur) return;
  const double floor = std::min(tStore + DeltaT_WW, TKollektorAus);
  if (TKollektorEin >= floor) return;
  TKollektorEin = floor;
  QTauscher = std::max(0.0, massCollector * cp_Kollektor * (TKollektorAus - TKollektorEin) / 1000.0);
  TSink = QTauscher * 1000.0 / Massenstrom / cpSole + TSinkWP;
}

void CollectorsWithExchanger(int h, bool recooler) {
  double ak = Ak_Kollektor;
  // the collector flow of this hour as the previous year (or pre-run) left it
  const double massCollector = mitRueckkuehler ? mKollektor : MKollektorStunde[h];
  bool frozen = false;
  int last = 0;  // pass at which the loop ended
  for (int pass = 1; pass <= kMaxDurchlaeufe; ++pass) {
    last = pass;
    if (recooler && !frozen) {
      double dt = RecoolerHour(cp_Kollektor, mKollektor, Ein_Rueckkuehler, RueckkuehlLeistung,
                               Aussentemperatur[h], TKollektorEin, QRueckkuehler);
      if (pass > 10 && dt == 0.0) frozen = true;
      if (!frozen) TKollektorEin += dt;
    }
    TKollektorAusAlt = TKollektorAus;
    TKollektorAus = CollectorHour(h, TKollektorEin);
    TSinkWP = SinkAfterHeatPump();
    ExchangerStep(massCollector, ak);
    StoreFirst(h, massCollector);
    if (TSink > MaxSondenruecklauf) ak *= 0.85;
    if (pass >= 3 && Bilanz() < kBilanzToleranz) break;
  }
  TVLStunde[h] = TKollektorAus;
  TZulStunde[h] = TKollektorEin;
  if (last >= kMaxDurchlaeufe) {
    // not settled: the circuit starts the next hour from the brine again
    TKollektorEin = TSinkWP;
    TKollektorAus = TSinkWP;
  }
  TSinkNachTauscher = TSink;
  if (TSink > MaxSondenruecklauf) TSink = MaxSondenruecklauf;
  QSource = SourceFromSink();
}

void NoSun(int h, bool recooler) {
  QKollektor = 0.0;
  const double ta = Aussentemperatur[h];
  if (!recooler) {
    // nothing of the plant reaches the brine in this hour
    QTauscher = 0.0;
    QRueckkuehler = 0.0;
    TSink = TSinkWP;
    QSource = SourceFromSink();
  } else if (ta < Ta_nurQEBbetrieb) {
    QTauscher = 0.0;
  } else {
    if (TSinkWP > 0.0) {
      int counter = 0;
      bool frozen = false;
      for (;;) {
        TKollektorAusAlt = TKollektorAus;
        double dt = 0.0;
        if (!frozen)
          dt = RecoolerHour(cp_Kollektor, mKollektor, Ein_Rueckkuehler, RueckkuehlLeistung, ta,
                            TKollektorEin, QRueckkuehler);
        counter += dt > 0.0 ? 2 : 1;
        if (counter > 10 && dt == 0.0) frozen = true;
        if (!frozen) TKollektorEin += dt;
        TKollektorAus = TKollektorEin;
        ExchangerStep(mKollektor, Ak_Kollektor);
        if (std::fabs(TKollektorAusAlt - TKollektorAus) < 0.02 && counter >= 4) break;
        if (counter >= kMaxRueckkuehlZaehler) break;
      }
    }
    QSource = SourceFromSink();
  }
  RestingCircuit(h);
  QRueckkuehlStunde[h] = QTauscher;
}

}  // namespace

void PlantHour() {
  NurLuftbetrieb = false;
  if (!solar && !mitRueckkuehler) return;
  const int h = Schrittzaehler;
  if (h < 1 || h > kStunden) return;

  TVLStunde[h] = 0.0;
  TZulStunde[h] = 0.0;
  TSinkEintritt = TSink;
  TSinkWP = SinkAfterHeatPump();
  TKollektorEin = TSinkWP;
  TKollektorAus = TSinkWP;

  // "Nur Luftbetrieb ab Ta": from that outdoor temperature on, the heat pump
  // draws its heat from the air through the exchanger alone and the probes
  // rest. The hour's own load decides, not what an earlier try of the hour
  // left in QSource (which this very branch sets to 0).
  const double ta = Aussentemperatur[h];
  if (mitRueckkuehler && RueckkuehlerHeizen && BrineFlows() && QSourceSoll > 0.0 && ta >= Ta_nurLuftbetrieb) {
    QKollektor = 0.0;
    QTauscher = 0.0;
    QRueckkuehler = 0.0;
    TSink = TSource;
    QSource = 0.0;
    NurLuftbetrieb = true;
    RestingCircuit(h);
    QKollektorStunde[h] = 0.0;
    QRueckkuehlStunde[h] = 0.0;
    BookAirOnly(h, QSourceSoll);
    return;
  }
  NurLuftbetrieb = false;
  BookAirOnly(h, 0.0);

  bool sun = solar && Massenstrom > kKeinUmlauf && Globalstrahlung[h] * 1000.0 / 3.6 > 10.0;
  if (solar && !(mKollektor > kMinKollektorFluss && cp_Kollektor > 0.0)) {
    // The collectors cannot be simulated without circulation; the run driver
    // asks the user once whether to go on without them.
    if (Rechenstatus != 1) Rechenstatus = 4;
    sun = false;
  }

  // The rejecting recooler takes off at most the heat the hour brought: the
  // brine goes back no colder than the ground gave it, so the ground never
  // gives heat for it. Every other plant may only warm the brine it gets from
  // the heat pump; where it would cool it, the brine passes it by. (The TSink
  // found on entry is the previous pass of the hour's iteration, or the fill
  // temperature on the first: holding the brine at it would warm the ground
  // with heat no collector and no air gave.)
  const bool rejecting = RejectingRecooler() && HeatToReject();
  // The exchanger that draws heat from the air regenerates the ground in
  // the cooling hours only when the engineer asks for it ("Regeneration im
  // Sommer"): otherwise the brine that cools the building stays as cold as
  // the ground gives it.
  const bool sommerPause = mitRueckkuehler && RueckkuehlerHeizen && !SommerRegeneration && QSourceSoll < 0.0;
  const bool recooler = mitRueckkuehler && (!RejectingRecooler() || rejecting) && !sommerPause;
  const double floor = rejecting ? TSource : TSinkWP;

  bool exchanger = false;
  if (sun) {
    exchanger = !(Ak_Kollektor <= 0.1 && !mitRueckkuehler);
    if (exchanger)
      CollectorsWithExchanger(h, recooler);
    else
      DirectCollectors(h);
    TVLStunde[h] = TKollektorAus;
    TZulStunde[h] = TKollektorEin;
  } else {
    NoSun(h, recooler);
  }

  // What the plant made of the brine before the limits: the exchanger's own
  // outlet, which the return limit may already have cut.
  const double t0 = exchanger ? TSinkNachTauscher : TSink;
  const double limited = std::max(std::min(TSink, MaxSondenruecklauf), floor);
  if (limited != TSink) {
    TSink = limited;
    // the ground takes what the brine brings back, not what the plant made of it
    if (BrineFlows()) QSource = SourceFromSink();
  }
  // Each plant is credited with the heat that reached the brine, once: what
  // a limit cut off never reached the ground.
  const double cut = (t0 - TSink) * Massenstrom * cpSole / 1000.0;
  if (sun || !mitRueckkuehler) {
    QKollektorStunde[h] = QKollektor - cut;
  } else {
    QKollektorStunde[h] = 0.0;
    QRueckkuehlStunde[h] = QTauscher - cut;
  }
}

void PlantRunStart() {
  for (int h = 0; h <= kStunden; ++h) {
    MKollektorStunde[h] = 0.0;
    QwwSolarStunde[h] = 0.0;
    QSpeicherVerlustStunde[h] = 0.0;
    QKollektorStunde[h] = 0.0;
    QRueckkuehlStunde[h] = 0.0;
    QNurLuftStunde[h] = 0.0;
    gNurLuftJahr[h] = 0;
  }
  QNurLuftJahr = 0.0;
  StundenNurLuft = 0;
  NurLuftbetrieb = false;
  QRueckkuehler = 0.0;
  QTauscher = 0.0;
  QKollektor = 0.0;
  QwwSolar = 0.0;
  MSoleTauscher = 0.0;
}

}  // namespace qeb
