// The road of one run shared by the windows and the command-line driver.
#include "calc/QEBMOD_road.h"

#include "calc/QEBMOD.h"
#include "calc/WT.h"

namespace qeb {

void DeriveRunInputs() {
  // The generated load rows carry the sink temperature typed for the loads.
  TTSink = TSink;
  KollektorFaktor = CollectorOrientationFactor(Neigung, Azimut);
}

bool RunGeneratesLoads() { return !Lasteinlesen && !Systemsimulation; }

void GenerateRunLoads(const std::string& file) {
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
