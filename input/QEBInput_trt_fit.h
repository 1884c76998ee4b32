// The numerics of a thermal response test: the records of a measurement
// file, taken in memory, give the heating window, the fit of the late-time
// rise against ln t, the sensor faults, power cuts, steps, offsets and drifts
// the user must know of, and the borehole resistance. Nothing here shows a
// window: the input window calls it and shows what it finds.
#pragma once

#include <string>
#include <vector>

#include "input/QEBInput_trt.h"

namespace qeb {

// One fit pass: the window von..bis and what it gives.
struct TRTFenster {
  bool gueltig = false;
  std::string grund;        // why the pass gives no conductivity
  int von = 0, bis = 0;     // first and last record of the window
  double steigung = 0;      // K per unit of ln t
  double achse = 0;         // the line's temperature at ln t = 0
  double lambda = 0;        // W/mK
  double leistung = 0;      // mean heating power, kW
  double spreizung = 0;     // mean T2 - T1, K
  double lnMittel = 0, tMittel = 0;  // mean ln(hours) and mean temperature
  int leistungBis = 0;  // the last record of the test's power the window could reach
  // The jump that shortened or moved the window (-1: none; `sprungDavor`
  // when the window starts after it).
  int sprung = -1;
  bool sprungDavor = false;
  // The conductivity of the window run on to `leistungBis` (0: the window ends there).
  double lambdaBisEnde = 0;
  // The stretch of records versatzVon..versatzBis held `versatz` K off the
  // line, and the conductivity without that offset (0: none moves it).
  int versatzVon = 0, versatzBis = 0;
  double versatz = 0, lambdaOhne = 0;
  // The temperatures drift by `drift` K over the window, and the
  // conductivity without that drift (0: none moves it).
  double drift = 0, lambdaOhneDrift = 0;
};

// A step in one sensor's temperature between two records that follow each
// other, against the trend of the records around them.
struct TRTSprung {
  int nach = 0;      // the first record after the step
  int sensor = 1;    // T1 or T2
  double hoehe = 0;  // K
  bool zurueck = false;  // the sensor comes back, but later than a fault may last
};

// A stop of the heating inside the test, and the test going on after it.
struct TRTStromausfall {
  int von = 0, bis = 0;   // the records without heating power
  double aus = 0, ein = 0;  // hours since the origin when the power went and came back
  int erholt = 0;         // the first record the fit uses again (0: the test ends at the cut)
  double danach = 0;      // hours of heating after it
};

// Everything an evaluation derives, kept apart until it succeeded.
struct TRTAuswertung {
  int anzahl = 0;      // records read
  int heizBeginn = 0;  // the first record heated at the test's power
  int heizEnde = 0;    // the record where the heating ends
  int nutzEnde = 0;    // the last record a window may use (the unscaled end)
  int proStunde = 1;   // records per hour
  // The last quiet record before the heating (0 when the file begins heated):
  // the origin of the line source's time.
  int ursprung = 0;
  std::vector<bool> aus;        // records left out (a sensor's error value)
  std::vector<bool> strom;      // records of a power cut and the heat's return after it
  std::string ausgelassen;      // those records named for the user
  std::vector<TRTStromausfall> ausfaelle;
  std::vector<TRTSprung> spruenge;
  std::vector<int> zeile;       // the file's line of each record (index 1..)
  double heizdauer = 0;
  TRTFenster best;
  double t0 = 0;
  std::vector<double> stunden;  // index 1..8760
  // Per record, index 0..anzahl: hours since record 1 ([0] its date-time),
  // ln of the hours since the origin, mean fluid temperature, T2 - T1 and
  // power in kW.
  std::vector<double> zeit, lnzeit, temp, spreizung, leistung;
  // ln t of the fit: after a power cut, the cut's own two steps of the heat
  // taken back (superposed line sources), so that the records after it lie
  // on the line of an uninterrupted test.
  std::vector<double> lnfit;
  // The scatter of the mean fluid temperature the window's end tolerates, K.
  double streuung = 0;
  // Hours since the origin of record i.
  double Stunden(int i) const { return zeit[i] - zeit[std::max(ursprung, 1)]; }
  // The record stays out of the fit.
  bool Weg(int i) const { return aus[i] || strom[i]; }
  int Zeile(int i) const { return i >= 1 && i < static_cast<int>(zeile.size()) ? zeile[i] : i; }
};

// Finds the heating window and fits; false with the reason when no pass is
// usable. Uses the probe length, borehole diameter, method and the
// after-run option in force.
bool TRTAuswerten(const TRTMessreihe& m, TRTAuswertung& x, std::string& grund);
// The power cuts for the user: where, how long, and whether the test goes on.
std::vector<std::string> TRTStromHinweise(const TRTAuswertung& x);
// Everything the user must know of what the evaluation left out, where it
// stopped, and what moves the conductivity.
std::vector<std::string> TRTHinweise(const TRTAuswertung& x);
// The borehole resistance from the end of the heating; false (Ra and Rb
// untouched) with the reason when an input makes it meaningless.
bool TRTRbBestimmen(const TRTAuswertung& x, double massenstrom, double& ra, double& rb, std::string& grund);

}  // namespace qeb
