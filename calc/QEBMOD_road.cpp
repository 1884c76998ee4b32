// The road of one run shared by the windows and the command-line driver.
#include "calc/QEBMOD_road.h"

#include <algorithm>
#include <cmath>

#include "calc/Erdsonden.h"
#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "calc/QEBMOD_run.h"
#include "calc/WT.h"

namespace qeb {

namespace {

// Resistances the run computes from the probe's geometry are results, not
// inputs: those of an earlier run (which may have been refused, with a flow
// of nothing) are dropped before the module checks its inputs, so that no
// check refuses a value nobody typed.
void ForgetComputedResistances() {
  if (!Hellstroem) return;
  Ra = Rb = Rc = R1 = 0.0;
  for (int i = 0; i <= 20; ++i) RaV[i] = RbV[i] = RcV[i] = R1V[i] = 0.0;
}

// A response test runs the hours of the test, unless hours of a year drive
// it (collectors, recooler, the plant, measured loads): those are stored and
// read back as the hours of a year.
bool StundenDesTests() {
  return Sprungantwort && TRTModus && !(solar || mitRueckkuehler || Systemsimulation || MessungAn());
}

}  // namespace

void DeriveRunInputs() {
  // The generated load rows carry the sink temperature typed for the loads.
  TTSink = TSink;
  KollektorFaktor = CollectorOrientationFactor(Neigung, Azimut);
  // The plant's return temperature follows the weather the run has now.
  RampReturnTemperatures();
}

void RampReturnTemperatures() {
  TRLStunde[0] = TRL20;
  for (int h = 1; h <= kStunden; ++h) {
    const double ta = Aussentemperatur[h];
    double t = TRL20;
    if (ta > 30.0) {
      t = TRL30;
    } else if (ta >= 20.0) {
      t = TRL20 + (TRL30 - TRL20) * (ta - 20.0) / 10.0;
    }
    TRLStunde[h] = t;
  }
}

void ReadProjectAsOpened(const std::string& file) {
  // The stored rows belong to the project only when it is the file opened;
  // a read that fails leaves the name of the file opened before.
  struct AlsGeoeffnet {
    std::string vorher = GeoeffneteDatei;
    bool gelesen = false;
    AlsGeoeffnet() { ProjektOeffnen = true; }
    ~AlsGeoeffnet() {
      ProjektOeffnen = false;
      if (!gelesen) GeoeffneteDatei = vorher;
    }
  } alsGeoeffnet;
  Inputfile = file;
  readfile = true;
  GeoeffneteDatei = file;
  Simulate(-2);
  alsGeoeffnet.gelesen = true;
  // A project saved in the test mode runs its simulated test on every road,
  // whatever mode the project before it ran in.
  TRTModus = TRT;
}

void TakeStepsOfProject() {
  const bool stundensprung = Sprungantwort && Stundensprung;
  // The replaced project's count would be saved with this one.
  numrows = stundensprung ? SchritteProJahr : Simulationsdauer;
  if (stundensprung || StundenDesTests()) {
    gSchritteDerSprungantwort = true;
    gSchritteOhneSprungantwort = kStunden;
  }
}

void SpreadGroundLayers() {
  // A count read from a file or typed may lie outside the arrays: the layer
  // index never leaves 1..20.
  const int N = std::clamp(DimAxi, 1, 20);
  const double H = Sondenlaenge;
  if (!ungleichmaessig) {
    for (int i = 1; i <= 10; ++i) lambdaErde_effSegment[i] = lambdaErde_eff[i];
    return;
  }
  Schicht[0] = 0.0;
  if (Schicht[N] < H)
    for (int i = N; i <= 20; ++i) Schicht[i] = H;
  // With no probe length there are no segments to weigh, and they keep
  // their values.
  if (H > 0.0) {
    const double seg = H / N;
    for (int i = 1; i <= N; ++i) {
      const double zo = (i - 1) * seg;
      const double zu = i * seg;
      double c = 0.0, r = 0.0, l = 0.0, e = 0.0;
      for (int j = 1; j <= N; ++j) {
        const double top = Schicht[j - 1];
        const double bottom = Schicht[j];
        double w = 0.0;
        if (bottom <= zo || top >= zu) {
          w = 0.0;
        } else if (top <= zo) {
          w = (std::min(bottom, zu) - zo) / seg;
        } else {
          w = (std::min(bottom, zu) - top) / seg;
        }
        // The layer arrays hold ten layers; segments beyond them weigh none.
        if (j > 10) continue;
        c += w * cpErdeSchicht[j];
        r += w * rhoErdeSchicht[j];
        l += w * lambdaErdeSchicht[j];
        e += w * lambdaErde_eff[j];
      }
      cpErde[i] = c;
      rhoErde[i] = r;
      lambdaErde[i] = l;
      lambdaErde_effSegment[i] = e;
    }
  }
  for (int i = N + 1; i <= 20; ++i) cpErde[i] = rhoErde[i] = lambdaErde[i] = lambdaErde_effSegment[i] = 0.0;
}

bool gSchritteDerSprungantwort = false;
int gSchritteOhneSprungantwort = kStunden;

void DeriveTransferredInputs() {
  Simulationsdauer = numrows;
  // The step response over its first hour runs the steps the window gives it
  // (900 of one minute), not a year of them: its step table carries the
  // traces of the step response, which hold 3000 entries. A response test
  // runs the hours of the test (96 or 120), so its sums are the test's
  // energy, not a year at the test's power. Leaving either, the project runs
  // a year of its steps again.
  if (((Sprungantwort && Stundensprung) || StundenDesTests()) && numrows > 0) {
    if (!gSchritteDerSprungantwort) gSchritteOhneSprungantwort = SchritteProJahr;
    SchritteProJahr = numrows;
    gSchritteDerSprungantwort = true;
  } else if (gSchritteDerSprungantwort) {
    SchritteProJahr = gSchritteOhneSprungantwort;
    gSchritteDerSprungantwort = false;
  }
  Massenstrom = Auslegungsmassenstrom;
  // Loads given as power; the plant simulated hour by hour makes its own.
  Leistungsinput = !Systemsimulation;
  if (Systemsimulation) Leistung = false;
  LimitInternalResistance();
  // Further segments not yet given take the fill of the first.
  if (DimAxi > 1 && lambdaFillV[2] < 0.001) {
    for (int k = 2; k <= 10; ++k) {
      lambdaFillV[k] = lambdaFillV[1];
      cpFillV[k] = cpFillV[1];
      rhoFillV[k] = rhoFillV[1];
    }
  }
  if (Sprungantwort) Auslegungsentzug = QSource;
  BuMin = Sondendurchmesser;
  BuMax = Bohrdurchmesser - Sondendurchmesser;
  if (Bohrdurchmesser > 0.0) BuRelativ = Bu / Bohrdurchmesser;
  if (SondeNr > Zaehler) SondeNr = 0;
  if (Lastprofil2) {
    WP = false;
    bivalent = false;
    if (COP_Volllast > 0.0) Auslegungsentzug = Heizleistung_Vollast / COP_Volllast * (COP_Volllast - 1.0);
  }
  // The design flow of the load profile's heat pump follows its extraction,
  // as the window shows it (the field is not typed then).
  if (Lastprofil2 && MassenstromAusEntzug && !Systemsimulation && cpSole > 0.0 && DeltaVerdampfer > 0.0) {
    Auslegungsmassenstrom = std::fabs(Auslegungsentzug) * 1000.0 / cpSole / DeltaVerdampfer;
    Massenstrom = Auslegungsmassenstrom;
  }
  if (!TempProfil) Erdmitteltemp = Jahresmitteltemp + Bodenerwaermung + TGrad * Sondenlaenge / 2.0;
  // A wide bore needs a finer radial grid than the default one.
  if (Bohrdurchmesser > 0.3 && DimRad == 5 && Gitterfaktor == 2.0) {
    DimRad = 10;
    Gitterfaktor = 1.1;
  }
}

int LimitInternalResistance() {
  if (KoaxialSonde) return 0;
  int gesenkt = 0;
  if (Ra > 4.0 * Rb) {
    Ra = 4.0 * Rb;
    Hellstroem = false;
    ++gesenkt;
  }
  for (int i = 1; i <= 10; ++i) {
    if (RaV[i] > 4.0 * RbV[i]) {
      RaV[i] = 4.0 * RbV[i];
      ++gesenkt;
    }
  }
  return gesenkt;
}

void DeriveGroundwaterFlow() {
  try {
    ComputeGroundwaterFlow();
  } catch (const CalcError&) {
    if (Grundwasser) throw;
  }
}

namespace {

// The start temperatures of the ground layers from the measured profile,
// over the probe's length as it stands now.
void DeriveStartTemperatures() {
  if (!TempProfil) return;
  double schichten[kSchichtErgebnis + 1] = {};
  SortGroundLayers(TProfil, zTProfil, schichten, Sondenlaenge);
  constexpr int n = static_cast<int>(sizeof(Starttemperatur) / sizeof(Starttemperatur[0]));
  std::copy(schichten, schichten + std::min(n, kSchichtErgebnis + 1), Starttemperatur);
}

// A run on loads that are not there would run every hour at none, and its
// figures would read as the project's.
void RefuseEmptyLoads() {
  if (Aufteilung && !(Lastprofil2 && RunGeneratesLoads()))
    throw CalcError(kAufteilungOhneLastprofilText);
  if (Systemsimulation && MaxQ) {
    bool leer = true;
    for (int h = 1; h <= kStunden && leer; ++h) leer = QMaxStunde[h] == 0.0;
    if (leer) throw CalcError(kMaxQOhneWerteText);
  }
}

}  // namespace

void PrepareRun() {
  ForgetComputedResistances();
  // The year's free cooling is that of its months, as the window shows it.
  JahresFreecooling = 0.0;
  for (int m = 1; m <= 12; ++m) JahresFreecooling += Freecool[m];
  DeriveGroundwaterFlow();
  DeriveStartTemperatures();
  RefuseEmptyLoads();
}

int BeginRun(int lastYear) {
  PrepareRun();
  // The module refuses a step length out of range before the steps per hour
  // are derived from it.
  Simulate(-1);
  // The main run counts its years from 1 whatever a February-peak pre-run
  // left.
  Schrittzaehler = 0;
  Jahr = 1;
  LastYear = lastYear;
  return Zeitschritt >= 59 ? 1 : 60 / std::max(1, Zeitschritt);
}

bool RunYearLoop(int stepsPerHour, const YearLoopHooks& hooks) {
  const int sph = std::max(1, stepsPerHour);
  while (Jahr <= LastYear) {
    if (Rechenstatus >= 2 && Rechenstatus <= 4) {
      if (hooks.ask && hooks.ask(Rechenstatus)) return false;
      // Asked once: the run goes on without asking again.
      Rechenstatus = 1;
    }
    Vorlauf = Jahr < LastYear;
    if (hooks.stop && hooks.stop()) return false;
    ++Schrittzaehler;
    // Schrittzaehler 1 is the first step of a simulated year, on every road:
    // what is kept per year starts here.
    // The year and step whose hour this step simulates: the module closes
    // the year in the step of its last hour, and the counters then already
    // name the next year.
    const int jahr = Jahr;
    const int schritt = Schrittzaehler;
    if (!RunStep(hooks.stop)) return false;
    const int stunde = HourOfStep(sph);
    RecordPlantHour(stunde);
    if (hooks.afterStep) hooks.afterStep(jahr, schritt, stunde);
  }
  return true;
}

bool RunGeneratesLoads() { return !Lasteinlesen && !Systemsimulation; }

void GenerateRunLoads(const std::string& file) {
  // The loads are generated from the derived values as well.
  PrepareRun();
  Inputfile2 = file;
  Inputfile = Inputfile2;
  LastYear = 1;
  // Written as a run of the loads writes it: its rows are the loads', not
  // the plant's.
  Systemsimulation = false;
  Simulate(-6);
}

bool PlantHasWeather() { return Luftfeuchte[1] != 0.0; }

bool RunStep(const std::function<bool()>& stop) {
  if (!Systemsimulation) {
    int code = 0;
    AktuellerSchritt = 0;
    Simulate(code);
    return true;
  }
  Leistung = false;
  Leistungsinput = false;
  CoupleAirHeatExchanger();
  if (stop && stop()) return false;
  Vorlauf = Jahr < LastYear;
  QSource = (TSource - TSink) * Massenstrom * cpSole / 1000.0;
  return true;
}

int HourOfStep(int stepsPerHour) {
  if (Schrittzaehler == 0) return kStunden;
  return stepsPerHour <= 1 ? Schrittzaehler : Schrittzaehler / stepsPerHour;
}

void RecordPlantHour(int hour) {
  if (!Systemsimulation || hour < 0 || hour > kStunden) return;
  MassenstromStunde[hour] = Massenstrom;
  TSourceStunde[hour] = TSource;
  TSinkStunde[hour] = TSink;
  QStunde[hour] = QSource;
}

}  // namespace qeb
