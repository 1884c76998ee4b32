// The input window's side of the thermal response test: the import command,
// the evaluation of a measurement file into the ground conductivity and the
// borehole resistance, and the project set up to simulate the test.
#include <QAction>
#include <QMetaObject>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_data.h"
#include "calc/QEBMOD_file.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"

namespace qeb {

namespace {

constexpr const char* kFalschesFormat = "Falsches Dateiformat / Wrong Format";
constexpr double kPi8 = 3.14159265;
constexpr double kTemperaturleitung = 1.0869565217391303e-06;  // m²/s behind the method-1 start time

void SetShown(std::initializer_list<QWidget*> ws, bool shown) {
  for (QWidget* w : ws) w->setVisible(shown);
}

int Rnd(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) return 0;
  return static_cast<int>(RoundHalfEven(x));
}

void Aufrufen(QObject* o, const char* slot) {
  const QByteArray sig = QByteArray(slot) + "()";
  if (o->metaObject()->indexOfMethod(sig.constData()) >= 0) QMetaObject::invokeMethod(o, slot, Qt::DirectConnection);
}

// One fit pass: the window f..L and what it gives.
struct Durchgang {
  bool gueltig = false;
  std::string grund;
  int f = 0, L = 0;
  double k = 0, achse = 0, lambda = 0, pMittel = 0, dtMittel = 0, lnMittel = 0, tMittel = 0;
  int ende = 0;  // the last record of the test's power the window could reach
  // The jump that shortened or moved the window (-1: none; `sprungDavor`
  // when the window starts after it).
  int sprung = -1;
  bool sprungDavor = false;
  // The conductivity of the window run on to `ende` (0: the window ends there).
  double lambdaBisEnde = 0;
  // The stretch of records versatzVon..versatzBis held `versatz` K off the
  // line, and the conductivity without that offset (0: none moves it).
  int versatzVon = 0, versatzBis = 0;
  double versatz = 0, lambdaOhne = 0;
};

// A step in one sensor's temperature between two records that follow each
// other, against the trend of the records around them.
struct Sprung {
  int i = 0;         // the first record after the step
  int sensor = 1;    // T1 or T2
  double hoehe = 0;  // K
  bool zurueck = false;  // the sensor comes back, but later than a fault may last
};

// A stop of the heating inside the test, and the test going on after it.
struct Stromausfall {
  int von = 0, bis = 0;   // the records without heating power
  double aus = 0, ein = 0;  // hours since the origin when the power went and came back
  int erholt = 0;         // the first record the fit uses again (0: the test ends at the cut)
  double danach = 0;      // hours of heating after it
};

// Everything an evaluation derives, kept apart until it succeeded.
struct Ergebnis {
  int anzahl = 0, s = 0, e = 0, n = 0, r = 1;
  // The last quiet record before the heating (0 when the file begins heated):
  // the origin of the line source's time.
  int o = 0;
  std::vector<bool> aus;        // records left out (a sensor's error value)
  std::vector<bool> strom;      // records of a power cut and the heat's return after it
  std::string ausgelassen;      // those records named for the user
  std::vector<Stromausfall> ausfaelle;
  std::vector<Sprung> spruenge;
  std::vector<int> zeile;       // the file's line of each record (index 1..)
  double heizdauer = 0;
  Durchgang best;
  double t0 = 0;
  std::vector<double> stunden;  // index 1..8760
  std::vector<double> zeit, lnzeit, temp, dt, p;  // index 0..anzahl
  // ln t of the fit: after a power cut, the cut's own two steps of the heat
  // taken back (superposed line sources), so that the records after it lie
  // on the line of an uninterrupted test.
  std::vector<double> lnfit;
  // The scatter of the mean fluid temperature the window's end tolerates, K.
  double streuung = 0;
  // Hours since the origin of record i.
  double Stunden(int i) const { return zeit[i] - zeit[std::max(o, 1)]; }
  // The record stays out of the fit.
  bool Weg(int i) const { return aus[i] || strom[i]; }
  int Zeile(int i) const { return i >= 1 && i < static_cast<int>(zeile.size()) ? zeile[i] : i; }
};

// The last evaluation succeeded (a failed one leaves the project as it was).
bool gAuswertungOk = false;
// The menu item asks for another file after one was evaluated.
bool gNeueDatei = false;

constexpr double kLambdaMin = 0.2, kLambdaMax = 10.0;  // W/mK a ground can have

// What is taken for a sensor fault: back within three hours (or three
// records), at least 0.2 K off, or eight times the sensor's scatter; 5 K in
// the first hour of heating.
constexpr double kFehlerStunden = 3.0;
constexpr double kSchwelleMin = 0.2;
constexpr double kSchwelleAnfang = 5.0;
constexpr double kRauschFaktor = 8.0;
// After a power cut the fit waits three times the cut, at least two hours.
constexpr double kErholungMin = 2.0;
constexpr double kErholungFaktor = 3.0;
// A window end set by the temperature that moves the conductivity by more
// than this share is named.
constexpr double kEndeAnteil = 0.01;
// An offset held over a stretch of the window that moves the conductivity
// by more than this share is named, when the noise cannot explain it: its
// sum of squares beyond this many times the noise's variance (a stretch is
// chosen from tens of thousands), the noise never taken under 5 mK.
constexpr double kVersatzAnteil = 0.015;
constexpr double kVersatzSignifikanz = 50.0;
constexpr double kVersatzRauschenMin = 0.005;
// Its edges inside the window are steps: the mean of the six records on
// either side differs by half the offset at least, and by four times the
// scatter of that difference.
constexpr int kVersatzNachbarn = 6;
constexpr double kVersatzKante = 0.5;
constexpr double kVersatzKantenRauschen = 4.0;

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  const size_t m = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m), v.end());
  const double oben = v[m];
  if (v.size() % 2 == 1) return oben;
  return (*std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m)) + oben) / 2.0;
}

std::string Stunden1(double h) { return FormatFixed(h, 0, 1) + " h"; }

std::string Datum(const Ergebnis& x, int i) { return DatumZeitText(x.zeit[0] + x.zeit[i] / 24.0); }

// The line over the records kept in f..L: means, slope and conductivity.
void Anpassen(const Ergebnis& x, Durchgang& d) {
  d.gueltig = false;
  if (d.L <= d.f) {
    d.grund = "Auswertefenster leer / empty fit window";
    return;
  }
  if (x.Stunden(d.f) <= 0.0) {
    d.grund = "Zeit 0 im Auswertefenster / time 0 in the fit window";
    return;
  }
  int N = 0;
  double sln = 0, st = 0, sp = 0, sdt = 0;
  for (int j = d.f; j <= d.L; ++j) {
    if (x.Weg(j)) continue;
    ++N;
    sln += x.lnfit[j];
    st += x.temp[j];
    sp += x.p[j];
    sdt += x.dt[j];
  }
  if (N < 2) {
    d.grund = "Auswertefenster leer / empty fit window";
    return;
  }
  d.lnMittel = sln / N;
  d.tMittel = st / N;
  d.pMittel = sp / N;
  d.dtMittel = sdt / N;
  // The slope of the line that fits every record of the window, not the
  // line through its two ends: a single noisy end would tilt it.
  double sxx = 0, sxy = 0;
  for (int j = d.f; j <= d.L; ++j) {
    if (x.Weg(j)) continue;
    const double dx = x.lnfit[j] - d.lnMittel;
    sxx += dx * dx;
    sxy += dx * (x.temp[j] - d.tMittel);
  }
  d.k = sxx > 0.0 ? sxy / sxx : 0.0;
  if (!(d.k > 0.0) || !std::isfinite(d.k)) {
    d.grund = "keine steigende Temperatur / no rising temperature";
    return;
  }
  if (!(d.pMittel > 0.0)) {
    d.grund = "keine Heizleistung / no heating power";
    return;
  }
  if (!(d.dtMittel < 0.0) && !(d.dtMittel > 0.0)) {
    d.grund = "T2 - T1 = 0";
    return;
  }
  d.achse = d.tMittel - d.k * d.lnMittel;
  d.lambda = d.pMittel * 1000.0 / (Sondenlaenge * kPi8 * 4.0 * d.k);
  if (!std::isfinite(d.lambda) || d.lambda <= 0.0) {
    d.grund = "Sondenlaenge";
    return;
  }
  // A power in the wrong unit, a wrong length or a failed sensor gives a
  // conductivity no ground has: the pass is void, not a result.
  if (d.lambda < kLambdaMin || d.lambda > kLambdaMax) {
    d.grund = "\xCE\xBB = " + FormatFixed(d.lambda, 0, d.lambda < 1.0 ? 4 : 2) + " W/mK: Einheiten / Messfehler?";
    return;
  }
  d.gueltig = true;
}

// Whether a stretch of the window held off the line moves the conductivity.
// A shift of a few tenths of a kelvin held for hours is too small and too
// long to be told from the test itself, yet it tilts the line. Each stretch
// of records is tried as an offset of its own next to the line; of those the
// noise cannot explain, the one that moves the conductivity most is named.
// A day's ripple of the ambient spreads over many stretches, each of which
// moves the conductivity little.
void VersatzPruefen(const Ergebnis& x, Durchgang& d) {
  d.versatzVon = d.versatzBis = 0;
  d.versatz = d.lambdaOhne = 0;
  if (!d.gueltig) return;
  std::vector<int> j;
  for (int i = d.f; i <= d.L; ++i)
    if (!x.Weg(i)) j.push_back(i);
  const int N = static_cast<int>(j.size());
  if (N < 20) return;
  // The noise of the mean temperature from the second differences of
  // neighbouring records (blind to the offset itself).
  std::vector<double> dd;
  for (int q = 1; q + 1 < N; ++q)
    if (j[q - 1] + 1 == j[q] && j[q] + 1 == j[q + 1])
      dd.push_back(std::fabs(x.temp[j[q + 1]] - 2.0 * x.temp[j[q]] + x.temp[j[q - 1]]));
  const double sigma = std::max(dd.size() >= 10 ? 1.4826 * Median(dd) / std::sqrt(6.0) : 0.0, kVersatzRauschenMin);
  // The line's residuals and the centred ln t, summed from the first record.
  std::vector<double> sr(static_cast<size_t>(N) + 1, 0.0), sx(static_cast<size_t>(N) + 1, 0.0);
  double sxx = 0;
  for (int q = 0; q < N; ++q) {
    const double dx = x.lnfit[j[q]] - d.lnMittel;
    sxx += dx * dx;
    sr[q + 1] = sr[q] + x.temp[j[q]] - (d.achse + d.k * x.lnfit[j[q]]);
    sx[q + 1] = sx[q] + dx;
  }
  if (!(sxx > 0.0)) return;
  double schlimmst = 0;
  for (int a = 0; a < N; ++a) {
    for (int b = a + 1; b <= N && b - a <= N / 2; ++b) {  // records a..b-1
      const double m = b - a;
      const double r = sr[b] - sr[a], ux = sx[b] - sx[a];
      // The stretch's indicator, less its part on the line.
      const double zz = m - m * m / N - ux * ux / sxx;
      if (!(zz > 1e-9)) continue;
      if (r * r / zz < kVersatzSignifikanz * sigma * sigma) continue;
      const double delta = r / zz;
      // An offset the sensors hold begins and ends with a step between
      // neighbouring records; a drift of the ambient bends smoothly and is
      // the test's own.
      auto stufe = [&](int innen0, int innen1, int aussen0, int aussen1) {
        const double mi = innen1 - innen0, ma = aussen1 - aussen0;
        const double st = (sr[innen1] - sr[innen0]) / mi - (sr[aussen1] - sr[aussen0]) / ma;
        return st * delta > 0.0 && std::fabs(st) >= kVersatzKante * std::fabs(delta) &&
               std::fabs(st) >= kVersatzKantenRauschen * sigma * std::sqrt(1.0 / mi + 1.0 / ma);
      };
      const int w = std::min(kVersatzNachbarn, b - a);
      if (a > 0 && !stufe(a, a + w, std::max(0, a - kVersatzNachbarn), a)) continue;
      if (b < N && !stufe(b - w, b, b, std::min(N, b + kVersatzNachbarn))) continue;
      const double k = d.k - delta * ux / sxx;
      if (!(k > 0.0)) continue;
      const double anteil = std::fabs(d.k / k - 1.0);
      if (anteil > schlimmst) {
        schlimmst = anteil;
        d.versatzVon = j[a];
        d.versatzBis = j[b - 1];
        d.versatz = delta;
        d.lambdaOhne = d.lambda * d.k / k;
      }
    }
  }
  if (schlimmst <= kVersatzAnteil) d.versatzVon = d.versatzBis = 0;
}

// The pass over records f..n (f is the fit start the method names).
Durchgang FitAb(const Ergebnis& x, int n, int f, double pmax) {
  Durchgang d;
  d.f = std::max(1, f);
  if (n > x.anzahl) n = x.anzahl;
  if (d.f >= n) {
    d.grund = "Auswertefenster leer / empty fit window";
    return d;
  }
  // A record left out neither starts nor ends the window: the window runs
  // from the next record kept to the last one kept.
  while (d.f < n && x.Weg(d.f)) ++d.f;
  while (n > d.f && x.Weg(n)) --n;
  // A step in a sensor inside the window would tilt the line: the window
  // keeps to one side of it, the side of the longer span of ln t. Between a
  // step and the one that takes it back lies the fault itself.
  {
    std::vector<int> teile;  // indices into x.spruenge inside f..n
    for (int j = 0; j < static_cast<int>(x.spruenge.size()); ++j)
      if (x.spruenge[j].i > d.f && x.spruenge[j].i <= n) teile.push_back(j);
    if (!teile.empty()) {
      int bestA = 0, bestB = -1, bestSprung = -1;
      bool bestDavor = false;
      double bestSpanne = -1;
      for (size_t t = 0; t <= teile.size(); ++t) {
        const int a = t == 0 ? d.f : x.spruenge[teile[t - 1]].i;
        const int b = t == teile.size() ? n : x.spruenge[teile[t]].i - 1;
        if (t > 0 && t < teile.size()) {
          const Sprung& vor = x.spruenge[teile[t - 1]];
          const Sprung& nach = x.spruenge[teile[t]];
          if (vor.sensor == nach.sensor && vor.hoehe * nach.hoehe < 0.0) continue;
        }
        int a1 = a, b1 = b;
        while (a1 < b1 && x.Weg(a1)) ++a1;
        while (b1 > a1 && x.Weg(b1)) --b1;
        if (b1 <= a1 || x.Stunden(a1) <= 0.0) continue;
        const double spanne = x.lnfit[b1] - x.lnfit[a1];
        if (spanne > bestSpanne) {
          bestSpanne = spanne;
          bestA = a1;
          bestB = b1;
          // The step named: the one that ends the window, else the one it starts after.
          bestDavor = t == teile.size();
          bestSprung = bestDavor ? teile[t - 1] : teile[t];
        }
      }
      if (bestB < 0) {
        d.grund = "Auswertefenster leer / empty fit window";
        return d;
      }
      d.f = bestA;
      n = bestB;
      d.sprung = bestSprung;
      d.sprungDavor = bestDavor;
    }
  }
  // The window ends where the temperature stops rising while the power is
  // that of the test; a record within the scatter of the sensors below the
  // highest so far still rises.
  auto leistung = [&](int j) { return x.p[j] > 0.85 * pmax && x.p[j] <= 1.1 * pmax; };
  double tmax = x.temp[d.f];
  d.L = 0;
  d.ende = 0;
  for (int j = d.f; j <= n; ++j) {
    if (x.Weg(j) || !leistung(j)) continue;
    d.ende = j;
    if (x.temp[j] >= tmax - x.streuung) {
      tmax = std::max(tmax, x.temp[j]);
      d.L = j;
    }
  }
  if (d.L == 0) d.L = n;
  Anpassen(x, d);
  if (d.gueltig && d.L < d.ende) {
    // What the window would give run on to the last record of the test's
    // power: the user is told when the end the temperature sets moves the
    // conductivity.
    Durchgang bisEnde = d;
    bisEnde.L = d.ende;
    Anpassen(x, bisEnde);
    if (bisEnde.gueltig) d.lambdaBisEnde = bisEnde.lambda;
  }
  return d;
}

// The power cuts for the user: where, how long, and whether the test goes on.
std::vector<std::string> StromHinweise(const Ergebnis& x) {
  std::vector<std::string> h;
  for (const Stromausfall& a : x.ausfaelle) {
    // A cut seen in one record is named by that record's line alone.
    std::string t = "Stromausfall / power cut, Zeile / line " + std::to_string(x.Zeile(a.von)) +
                    (a.bis > a.von ? " .. " + std::to_string(x.Zeile(a.bis)) : std::string()) + " (" +
                    Datum(x, a.von) + ", " + Stunden1(a.ein - a.aus) + "): ";
    if (a.erholt > 0)
      t += "Auswertung l\xC3\xA4uft weiter / evaluation continues, Zeile / line " + std::to_string(x.Zeile(a.von)) +
           " .. " + std::to_string(x.Zeile(a.erholt - 1)) + " ausgelassen / left out";
    else
      t += "Auswertung endet dort / evaluation ends there, danach nur / only " + Stunden1(a.danach) +
           " Heizung / heating after it";
    h.push_back(t);
  }
  return h;
}

// Everything the user must know of what the evaluation left out or where
// it stopped.
std::vector<std::string> Hinweise(const Ergebnis& x) {
  std::vector<std::string> h;
  if (!x.ausgelassen.empty())
    h.push_back("Messwerte ausgelassen (Sensorfehler) / records left out (sensor error), Zeile / line " + x.ausgelassen);
  for (const std::string& t : StromHinweise(x)) h.push_back(t);
  const Durchgang& b = x.best;
  if (b.sprung >= 0) {
    const Sprung& sp = x.spruenge[static_cast<size_t>(b.sprung)];
    std::string t = b.sprungDavor ? "Auswertefenster beginnt bei Zeile / fit window starts at line " +
                                        std::to_string(x.Zeile(b.f)) + " (" + Datum(x, b.f) + ")"
                                  : "Auswertefenster endet bei Zeile / fit window ends at line " +
                                        std::to_string(x.Zeile(b.L)) + " (" + Datum(x, b.L) + ")";
    t += ": Sprung / step " + std::string(sp.hoehe > 0 ? "+" : "") + FormatFixed(sp.hoehe, 0, 2) + " K in T" +
         std::to_string(sp.sensor) + ", Zeile / line " + std::to_string(x.Zeile(sp.i)) + ", " +
         (sp.zurueck ? "nicht innerhalb von 3 h zur\xC3\xBC" "ck / not back within 3 h"
                     : "bleibt / stays");
    h.push_back(t);
  }
  if (b.versatzBis > 0) {
    h.push_back("\xCE\xBB h\xC3\xA4ngt von Zeile / \xCE\xBB depends on line " + std::to_string(x.Zeile(b.versatzVon)) +
                " .. " + std::to_string(x.Zeile(b.versatzBis)) + " (" + Datum(x, b.versatzVon) + ", " +
                Stunden1(x.Stunden(b.versatzBis) - x.Stunden(b.versatzVon)) + ") ab: " +
                (b.versatz > 0 ? "+" : "") + FormatFixed(b.versatz, 0, 2) +
                " K neben der Geraden / off the line; ohne diesen Versatz / without this offset \xCE\xBB = " +
                FormatFixed(b.lambdaOhne, 0, 2) + " W/mK, mit / with \xCE\xBB = " + FormatFixed(b.lambda, 0, 2) + " W/mK");
  }
  if (b.lambdaBisEnde > 0.0 && std::fabs(b.lambdaBisEnde / b.lambda - 1.0) > kEndeAnteil) {
    h.push_back("Auswertefenster endet bei Zeile / fit window ends at line " + std::to_string(x.Zeile(b.L)) + " (" +
                Datum(x, b.L) + "), " + Stunden1(x.Stunden(b.ende) - x.Stunden(b.L)) + " vor Zeile / before line " +
                std::to_string(x.Zeile(b.ende)) +
                ": die Temperatur steigt danach nicht mehr \xC3\xBC" "ber ihren H\xC3\xB6" "chstwert / the temperature "
                "stays below its maximum after it; bis Zeile / up to line " + std::to_string(x.Zeile(b.ende)) +
                " \xCE\xBB = " + FormatFixed(b.lambdaBisEnde, 0, 2) + " W/mK");
  }
  return h;
}

// Reads, finds the heating window and fits; false with the reason when no
// pass is usable. Uses the probe length and borehole diameter in force.
bool Auswerten(const TRTMessreihe& m, Ergebnis& x, std::string& grund) {
  const int anzahl = static_cast<int>(m.datum.size());
  const double pmax = m.pmax;
  if (anzahl <= 100) {
    grund = "nur / only " + std::to_string(anzahl) + " Messwerte / records (> 100)";
    return false;
  }
  if (!(pmax > 0.0)) {
    grund = "keine Heizleistung / no heating power";
    return false;
  }
  x.anzahl = anzahl;
  x.zeit.assign(anzahl + 1, 0.0);
  x.lnzeit.assign(anzahl + 1, 0.0);
  x.temp.assign(anzahl + 1, 0.0);
  x.dt.assign(anzahl + 1, 0.0);
  x.p.assign(anzahl + 1, 0.0);
  x.zeit[0] = m.datum[0];
  for (int i = 1; i <= anzahl; ++i) {
    x.zeit[i] = 24.0 * (m.datum[i - 1] - m.datum[0]);
    x.temp[i] = (m.t1[i - 1] + m.t2[i - 1]) / 2.0;
    x.dt[i] = m.t2[i - 1] - m.t1[i - 1];
    x.p[i] = m.p[i - 1];
  }
  x.temp[0] = x.temp[1];
  x.zeile.assign(anzahl + 1, 0);
  for (int i = 1; i <= anzahl; ++i) x.zeile[i] = i <= static_cast<int>(m.zeile.size()) ? m.zeile[i - 1] : i;
  // The line source counts time from the start of the heating, not from the
  // first record: a test file begins with quiet records for the undisturbed
  // temperature, and hours of them would bend ln t and the conductivity. The
  // heating began after the last quiet record, so that record is the origin;
  // a file that begins heated counts from its first record.
  x.o = 0;
  for (int i = 1; i <= anzahl; ++i)
    if (x.p[i] > 0.02 * pmax) {
      x.o = i - 1;
      break;
    }
  for (int i = 1; i <= anzahl; ++i) {
    const double t = x.Stunden(i);
    x.lnzeit[i] = t > 0.0 ? std::log(t) : 0.0;
  }
  // Heating window.
  int s = anzahl;
  for (int i = 1; i <= anzahl; ++i)
    if (x.p[i] > 0.8 * pmax) {
      s = i;
      break;
    }
  auto geheizt = [&](int i) { return x.p[i] >= 0.6 * pmax; };
  // The heating ends where the power stays off. Where it comes back, the
  // power was cut: the test goes on when enough heating follows for the
  // heat of the restart to reach the ground and leave hours to fit; the
  // records of the cut and of that return stay out of the fit. Otherwise the
  // test ends at the cut. A lone powered record long after the end is no
  // restart.
  x.strom.assign(anzahl + 1, false);
  int e = 0;
  for (int i = s + 1; i <= anzahl && e == 0; ++i) {
    if (geheizt(i)) continue;
    int j = i;
    while (j < anzahl && !geheizt(j + 1)) ++j;
    int k = j + 1;
    while (k <= anzahl && geheizt(k)) ++k;
    Stromausfall a;
    a.von = i;
    a.bis = j;
    if (j < anzahl) {
      a.aus = (x.Stunden(i - 1) + x.Stunden(i)) / 2.0;
      a.ein = (x.Stunden(j) + x.Stunden(j + 1)) / 2.0;
      a.danach = x.Stunden(k - 1) - a.ein;
    }
    const double dauer = a.ein - a.aus;
    if (j == anzahl || !(a.danach >= dauer) || !(dauer > 0.0)) {
      // The end of the heating (after record 100 at the earliest).
      e = anzahl;
      for (int l = std::max(i, 101); l <= anzahl; ++l)
        if (!geheizt(l)) {
          e = l;
          break;
        }
      // Heating that comes back for two records or more after a stop no
      // longer than the heating before it was cut, too short before the
      // end to go on with: the user learns that the test ends at the cut,
      // not that the heating simply ended.
      if (j < anzahl && k - j - 1 >= 2 && dauer > 0.0 && dauer <= a.aus) x.ausfaelle.push_back(a);
      break;
    }
    const double erholung = std::max(kErholungMin, kErholungFaktor * dauer);
    if (a.danach >= 2.0 * erholung) {
      a.erholt = j + 1;
      while (a.erholt < k - 1 && x.Stunden(a.erholt) < a.ein + erholung) ++a.erholt;
      for (int l = i; l < a.erholt; ++l) x.strom[l] = true;
      x.ausfaelle.push_back(a);
      i = j;
      continue;
    }
    x.ausfaelle.push_back(a);
    e = i;
  }
  if (e == 0) e = anzahl;
  x.lnfit = x.lnzeit;
  for (const Stromausfall& a : x.ausfaelle) {
    if (a.erholt == 0) continue;
    for (int i = a.erholt; i <= anzahl; ++i) {
      const double t = x.Stunden(i);
      if (t > a.ein) x.lnfit[i] += std::log(t - a.ein) - std::log(t - a.aus);
    }
  }

  // A sensor's error value (85 °C and the like, or a reading a few
  // kelvin off) is no ground: a run of records that leaves the records on
  // both sides of it, all the same way, in one sensor, and comes back within
  // three hours (or three records), is left out of the fit and named. Each
  // record of a held pair has the other as a neighbour, so the run is tested
  // as a whole. The bound is the sensor's own scatter many times over, but
  // never under 0.2 K, and 5 K in the first hour of heating, when the
  // temperature climbs fast. The power stays the same over a run and its
  // neighbours: the temperature that follows a change of power is the
  // test's own.
  x.aus.assign(anzahl + 1, false);
  double schwelle[2] = {kSchwelleMin, kSchwelleMin};
  int sensor = 0;
  // Records kept for the sensor's rise while heated: from half an hour of
  // heating on, outside the cuts, within the heating.
  std::vector<int> steigend;
  for (int i = s; i < e; ++i)
    if (geheizt(i) && !x.strom[i] && x.Stunden(i) >= 0.5) steigend.push_back(i);
  for (const std::vector<double>* t : {&m.t1, &m.t2}) {
    auto y0 = [t](int i) { return (*t)[i - 1]; };
    // While heated the sensor rises along ln t: in the first hours by more
    // than a fault's bound between two records. A run is judged against
    // that rise, or the record before a low fault rises out of its
    // neighbours and is taken for the fault. The rise per unit of ln t is
    // the median over records half their time apart, blind to the faults.
    double anstieg = 0;
    {
      std::vector<double> raten;
      size_t u = 0;
      for (size_t q = 0; q < steigend.size(); ++q) {
        const int iq = steigend[q];
        while (u + 1 < q && x.lnfit[iq] - x.lnfit[steigend[u + 1]] >= std::log(2.0)) ++u;
        const double dx = x.lnfit[iq] - x.lnfit[steigend[u]];
        if (dx >= std::log(2.0) - 1e-9) raten.push_back((y0(iq) - y0(steigend[u])) / dx);
      }
      if (raten.size() >= 10) anstieg = Median(raten);
      if (!std::isfinite(anstieg)) anstieg = 0;
    }
    // The value of record i with the rise from record a taken off.
    int bezug = 0;
    auto y = [&](int i) {
      if (bezug > 0 && geheizt(bezug) && x.Stunden(bezug) > 0.0 && x.Stunden(i) > 0.0)
        return y0(i) - anstieg * (x.lnfit[i] - x.lnfit[bezug]);
      return y0(i);
    };
    std::vector<double> dd;
    bezug = 0;
    for (int i = 2; i < anzahl; ++i) {
      if (x.strom[i - 1] || x.strom[i] || x.strom[i + 1]) continue;
      const bool g = geheizt(i);
      if (geheizt(i - 1) != g || geheizt(i + 1) != g || (g && x.Stunden(i - 1) < 1.0)) continue;
      dd.push_back(std::fabs(y(i + 1) - 2.0 * y(i) + y(i - 1)));
    }
    const double sigma = dd.size() >= 10 ? 1.4826 * Median(dd) / std::sqrt(6.0) : 0.0;
    const double theta = std::max(kSchwelleMin, kRauschFaktor * sigma);
    x.streuung += sigma * sigma / 4.0;
    schwelle[sensor++] = theta;
    auto stetig = [&](int a, int j) { return std::fabs(x.p[j] - x.p[a]) <= 0.1 * pmax; };
    for (int i = 2; i < anzahl; ++i) {  // i: first record of the run, a the record before it
      // A run that begins as the fit takes the records after a power cut up
      // again is judged against the last record before the cut that is no
      // fault itself: the rise along the fit's own ln t bridges the cut.
      int a = i - 1;
      if (x.strom[a])
        while (a > 1 && (x.strom[a] || x.aus[a])) --a;
      if (x.strom[a] || x.strom[i] || !stetig(a, i)) continue;
      bezug = a;
      const double th = x.Stunden(a) >= 0.0 && x.Stunden(a) < 1.0 ? std::max(kSchwelleAnfang, theta) : theta;
      const double vz = y(i) > y(a) ? 1.0 : -1.0;
      // A run leaves the record before it as read, too: a reading held at
      // one value while the others rise is the fault's own, not a new start.
      if (!(vz * (y0(i) - y0(a)) > th)) continue;
      double naechste = vz * y(i);  // the run's record nearest the level around it
      int bis = 0;
      for (int j = i; j < anzahl; ++j) {  // j: last record of the run, c the record after it
        if (j > i) {
          if (x.strom[j] || !stetig(a, j)) break;
          naechste = std::min(naechste, vz * y(j));
        }
        if (!(naechste - vz * y(a) > th)) break;
        if (j - i + 1 > 3 && x.zeit[j + 1] - x.zeit[i - 1] > kFehlerStunden + 1e-9) break;
        // A run that a power cut follows is judged against the first record
        // the fit takes after the cut.
        int c = j + 1;
        while (c < anzahl && x.strom[c]) ++c;
        if (x.strom[c] || !stetig(a, c)) continue;
        // The sensor is back when the record after the run lies nearer the
        // level before it than the run does.
        if (naechste - vz * y(c) > th && 2.0 * vz * (y(c) - y(a)) < naechste - vz * y(a)) {
          bis = j;
          break;
        }
      }
      if (bis == 0) continue;
      for (int j = i; j <= bis; ++j) x.aus[j] = true;
      i = bis + 1;
    }
  }
  x.streuung = 4.0 * std::sqrt(x.streuung);
  for (int i = 1; i <= anzahl; ++i) {
    if (!x.aus[i] || (i > 1 && x.aus[i - 1])) continue;
    int j = i;
    while (j < anzahl && x.aus[j + 1]) ++j;
    if (!x.ausgelassen.empty()) x.ausgelassen += ", ";
    if (j - i + 1 > 3) {
      x.ausgelassen += std::to_string(x.Zeile(i)) + " .. " + std::to_string(x.Zeile(j));
    } else {
      for (int l = i; l <= j; ++l) x.ausgelassen += (l > i ? ", " : "") + std::to_string(x.Zeile(l));
    }
  }

  // Steps: a sensor that jumps and stays, or comes back later than a fault
  // may last, within the heating. A step is a rise between two records that
  // follow each other beyond the bound of the faults, against the rise per
  // unit of ln t of the records around them (the line source's own
  // measure, whatever the spacing of the records).
  sensor = 0;
  for (const std::vector<double>* t : {&m.t1, &m.t2}) {
    auto y = [t](int i) { return (*t)[i - 1]; };
    const double theta = schwelle[sensor];
    const int nummer = ++sensor;  // T1, T2
    struct Paar {
      int i;
      double d, dln;
    };
    std::vector<Paar> paare;
    for (int i = s + 1; i < e; ++i) {
      if (x.Weg(i - 1) || x.Weg(i) || !geheizt(i - 1) || !geheizt(i) || x.Stunden(i - 1) < 1.0) continue;
      const double dln = x.lnzeit[i] - x.lnzeit[i - 1];
      if (!(dln > 0.0)) continue;
      paare.push_back({i, y(i) - y(i - 1), dln});
    }
    const int np = static_cast<int>(paare.size());
    std::vector<Sprung> eigene;
    for (int q = 0; q < np; ++q) {
      std::vector<double> raten;
      for (int u = std::max(0, q - 6); u <= std::min(np - 1, q + 6); ++u)
        if (u != q) raten.push_back(paare[u].d / paare[u].dln);
      const double erwartet = Median(raten) * paare[q].dln;
      const double hoehe = paare[q].d - erwartet;
      if (std::fabs(hoehe) > theta) eigene.push_back({paare[q].i, nummer, hoehe, false});
    }
    for (size_t q = 0; q < eigene.size(); ++q)
      for (size_t u = q + 1; u < eigene.size(); ++u)
        if (eigene[q].hoehe * eigene[u].hoehe < 0.0) eigene[q].zurueck = true;
    x.spruenge.insert(x.spruenge.end(), eigene.begin(), eigene.end());
  }
  std::sort(x.spruenge.begin(), x.spruenge.end(), [](const Sprung& a, const Sprung& b) { return a.i < b.i; });

  const int n0 = e - 20;
  if (n0 <= s) {
    grund = "Heizphase zu kurz / heating period too short";
    for (const std::string& h : StromHinweise(x)) grund += "\n" + h;
    return false;
  }
  x.s = s;
  x.e = e;
  x.n = n0;
  // Records per hour from the whole date-times of records 2 and 3.
  const double delta = (m.datum[2] - m.datum[1]) * 1440.0;
  x.r = delta >= 0.0001 ? std::max(1, Rnd(60.0 / delta)) : 1;
  x.heizdauer = x.Stunden(e) * 60.0;

  // Method table.
  const int methode = Rnd(TRT_Methode);
  double faktor = 1.0;
  double D = 4;
  int passes = 1;
  const double rb = Bohrdurchmesser / 2.0;
  const double tmin = 10.0 * rb * rb / kTemperaturleitung / 3600.0;
  const bool inTabelle = TRT_Methode >= -0.5 && TRT_Methode < 9.5;
  const bool mitTmin = inTabelle && methode == 1;
  switch (inTabelle ? methode : -1) {
    case 0: faktor = 0.99, D = 8; break;
    case 1: faktor = 0.98, passes = 2; break;
    case 2: faktor = 0.75, D = 12, passes = 2; break;
    case 3: faktor = 0.85, D = 4, passes = 2; break;
    case 4: faktor = 0.65, D = 4, passes = 2; break;
    case 5: faktor = 0.99, D = 2; break;
    case 6: faktor = 0.99, D = 4; break;
    case 7: faktor = 0.99, D = 8; break;
    case 8: faktor = 0.8, D = 4; break;
    case 9: faktor = 0.7, D = 4; break;
    default: faktor = 1.0, D = 4; break;
  }
  // Method 1's divisor n / (r tmin) puts the start at the record of tmin:
  // the record nearest that time, whatever the records' spacing.
  int fTmin = x.o + 1;
  for (int i = x.o + 1; i <= anzahl; ++i) {
    if (std::fabs(x.Stunden(i) - tmin) < std::fabs(x.Stunden(fTmin) - tmin)) fTmin = i;
    if (x.Stunden(i) > tmin) break;
  }
  Durchgang best;
  best.lambda = 100.0;
  std::string letzterGrund;
  for (int pass = 1; pass <= passes; ++pass) {
    const int n = pass == 1 ? Rnd(faktor * n0) : n0;
    Durchgang d;
    if (mitTmin)
      d = FitAb(x, n, fTmin, pmax);
    else
      d = FitAb(x, n, x.o + Rnd(static_cast<double>(n - x.o) / D), pmax);
    if (!d.gueltig) {
      letzterGrund = d.grund;
      continue;
    }
    if (d.lambda < best.lambda || !best.gueltig) best = d;
  }
  if (!best.gueltig) {
    grund = letzterGrund;
    return false;
  }
  VersatzPruefen(x, best);
  x.best = best;
  // Hourly series from the start of heating: entry h + 1 is the mean fluid
  // temperature h hours after the origin, taken at that time between the
  // records around it (whatever their spacing), entry 1 the undisturbed one.
  x.stunden.assign(kTRTMaxRecords + 1, 0.0);
  const int bis = TRTOhneNachlauf ? best.L : anzahl;
  {
    int a = std::max(x.o, 1);
    for (int i = a + 1; i <= bis; ++i) {
      if (x.aus[i]) continue;
      const double ta = x.Stunden(a), ti = x.Stunden(i);
      for (int h = static_cast<int>(std::floor(ta)) + 1; h <= ti + 1e-9 && h < kTRTMaxRecords; ++h) {
        if (h < 1 || !(ti > ta)) continue;
        const double w = (h - ta) / (ti - ta);
        x.stunden[h + 1] = x.temp[a] + w * (x.temp[i] - x.temp[a]);
      }
      a = i;
    }
  }
  double t0 = x.temp[s];
  if (s > 30) {
    double summe = 0;
    int zahl = 0;
    for (int i = s - 30; i <= s - 1; ++i)
      if (x.p[i] <= 0.02 * pmax && !x.aus[i]) {
        summe += x.temp[i];
        ++zahl;
      }
    if (zahl >= 1) t0 = summe / zahl;
  }
  x.t0 = t0;
  x.stunden[1] = t0;
  return true;
}


// The borehole resistance from the end of the heating; false (Ra and Rb
// untouched) with the reason when an input makes it meaningless.
bool RbBestimmen(const Ergebnis& x, double massenstrom, double& ra, double& rb, std::string& grund) {
  // The heating time two hours before the window's end, and the hourly
  // temperature at that same time.
  const int H = static_cast<int>(std::floor(x.Stunden(x.best.L) + 1e-6)) - 2;
  if (H < 1 || H + 1 > kTRTMaxRecords) {
    grund = "Heizdauer / heating time " + std::to_string(H) + " h";
    return false;
  }
  const double t = H * 3600.0;
  const double tEnde = x.stunden[H + 1];
  const double lambda = x.best.lambda;
  const double P = x.best.pMittel * 1000.0;
  const double argument = 16.0 * lambda * t / (cpErd * rhoErd * Bohrdurchmesser * Bohrdurchmesser);
  if (!(argument > 0.0) || !std::isfinite(argument)) {
    grund = "cp, rho, Bohrdurchmesser";
    return false;
  }
  const double rbStern = Sondenlaenge / P * (tEnde - Jahresmitteltemp - Bodenerwaermung - Sondenlaenge / 2.0 * TGrad) -
                         (std::log(argument) - 0.5772) * 0.0795774716368782 / lambda;
  const double ri = Sondendurchmesser / 2.0 - Dicke_Sondenrohr;
  const double sigma = (lambdaFill - lambdaErd) / (lambdaFill + lambdaErd);
  const double sv = BuRelativ;
  if (!(ri > 0.0) || !(sv > 0.0) || !(sv < 1.0) || !(lambdaFill > 0.0) || !(lambdaRohr > 0.0)) {
    grund = "Rohr, Bu / pipe, shank spacing";
    return false;
  }
  if (!(massenstrom > 0.0) || !std::isfinite(massenstrom)) {
    grund = "Massenstrom / mass flow";
    return false;
  }
  const double h = RohrWaermeuebergang(KoaxialSonde, einfachU, Hellstroem, inSerie, Innenrohrdurchmesser,
                                       Dicke_Sondenrohr, Sondendurchmesser, massenstrom, lambdaSole, cpSole,
                                       rhoSole, nueSole);
  const double rp = 2.0 * ri < Sondendurchmesser ? std::log((Sondendurchmesser / 2.0) / ri) / lambdaRohr + 1.0 / (h * ri)
                                                 : 1.0 / (h * ri);
  const double s4 = sv * sv * sv * sv;
  const double raNeu = (std::log(std::sqrt(2.0) * sv * Bohrdurchmesser / 2.0 / ri) -
                        0.5 * std::log(sv * Bohrdurchmesser / ri) - 0.5 * sigma * std::log((1.0 - s4) / (1.0 + s4))) *
                           0.3183098861837907 / lambdaFill +
                       rp / (2.0 * M_PI);
  if (!(raNeu > 0.0) || !std::isfinite(raNeu)) {
    grund = "Ra = " + FormatFixed(raNeu, 0, 3);
    return false;
  }
  double rbNeu = rbStern - Sondenlaenge * Sondenlaenge / (3.0 * raNeu * cpSole * cpSole * massenstrom * massenstrom);
  if (!(rbNeu > 0.0) || !std::isfinite(rbNeu)) {
    grund = "Rb = " + FormatFixed(std::isfinite(rbNeu) ? rbNeu : 0.0, 0, 3);
    return false;
  }
  double raFertig = raNeu;
  if (4.0 * rbNeu <= raFertig) raFertig = 4.0 * rbNeu - 0.01;
  if (!(raFertig > 0.0)) {
    grund = "Ra = " + FormatFixed(raFertig, 0, 3);
    return false;
  }
  ra = raFertig;
  rb = rbNeu;
  return true;
}

}  // namespace

bool TForm1::TRTDateiAuswerten(const std::string& datei) {
  gAuswertungOk = false;
  TRTTitelDatei = datei;
  EingabenUebernehmen();
  // 3. A start or end typed by hand must be a date-time.
  if ((!ETRTStart1->text().isEmpty() && !DatumZeitLesen(ETRTStart->text().toStdString())) ||
      (!ETRTEnd1->text().isEmpty() && !DatumZeitLesen(ETRTEnd->text().toStdString()))) {
    Message("Falsches Datumsformat / Wrong Format  / Try: 28/2/2011 16:28");
    return false;
  }
  TRTMessreihe m;
  std::string grund;
  const double laengeAlt = Sondenlaenge;
  if (Sondenlaenge == 20.0) Sondenlaenge = 250.0;
  Ergebnis x;
  if (!TRTDateiLesen(datei, m, grund) || !Auswerten(m, x, grund)) {
    Sondenlaenge = laengeAlt;
    Message(std::string(kFalschesFormat) + "\n" + grund);
    return false;
  }
  const Durchgang& b = x.best;
  {
    std::string text;
    for (const std::string& h : Hinweise(x)) text += (text.empty() ? "" : "\n") + h;
    if (!text.empty()) Message(text);
  }

  // 1. The series.
  std::fill(std::begin(TRTTemp), std::end(TRTTemp), 0.0);
  std::fill(std::begin(TRTZeit), std::end(TRTZeit), 0.0);
  std::fill(std::begin(TRTDeltaT), std::end(TRTDeltaT), 0.0);
  std::fill(std::begin(TRTLeistung), std::end(TRTLeistung), 0.0);
  std::fill(std::begin(TRTLnZeit), std::end(TRTLnZeit), 0.0);
  for (int i = 0; i <= x.anzahl; ++i) {
    TRTZeit[i] = x.zeit[i];
    TRTLnZeit[i] = i == 0 ? 0.0 : x.lnzeit[i];
    TRTTemp[i] = x.temp[i];
    TRTDeltaT[i] = x.dt[i];
    TRTLeistung[i] = x.p[i];
  }
  for (int h = 0; h <= kTRTMaxRecords; ++h) TRTStundenTemp[h] = x.stunden[h];

  // 2.
  ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
  EingabenUebernehmen();
  SetShown({ETRT, ETRT4, LTRT4, ETRT_Auto, Label420, ETRT_Methode, ETRTStart, ETRTEnd, LStart, LEnd, LTRT, ELambdaTRT,
            Label276, Label277, ELaenge, Label280, Label279, EMitteltem, Label285, ERbTRT, Label281, Label284, EHell,
            LHell, Label404, Label405, Label406},
           true);
  ELaenge->setText(FixedText(Sondenlaenge, 1));
  SetShown({Label143, DauerSprungantwort}, false);

  // 4.-7.
  ETRTStart->setText(QString::fromStdString(DatumZeitText(TRTZeit[0] + TRTZeit[x.s] / 24.0)));
  ETRTEnd->setText(QString::fromStdString(DatumZeitText(TRTZeit[0] + TRTZeit[b.L] / 24.0)));
  TRTHeizdauer = x.heizdauer;
  TRTHeizPunkte = b.L - x.s + 1;

  // 9.-10. The best pass.
  Eb->setText(FixedText(b.k, 3));
  Ea->setText(FixedText(b.achse, 3));
  Auslegungsentzug = b.pMittel;
  EAuslegungsentzug->setText(FixedText(b.pMittel, 3));
  EQSource->setText(FixedText(-b.pMittel, 3));
  // Inlet and outlet in the other order of columns are the same test: the
  // fluid cools by the magnitude of the difference on its way through.
  DeltaVerdampfer = -std::fabs(b.dtMittel);
  EDeltaVerdampfer->setText(FixedText(DeltaVerdampfer, 3));
  TRTLambda = b.lambda;
  TRTFitStart = b.f;
  TRTFitEnde = b.L;
  TRTLnTMitte = std::log(3600.0) + b.lnMittel;
  TRTTMitte = b.tMittel;
  const double steigung = b.pMittel * 1000.0 / (Sondenlaenge * kPi8 * 4.0 * b.lambda);
  TRTFitT1 = b.tMittel - (TRTLnTMitte - std::log(3600.0) - TRTLnZeit[b.f]) * steigung;
  TRTFitT2 = TRTFitT1 + (TRTLnZeit[b.L] - TRTLnZeit[b.f]) * steigung;

  // 11.
  TRTLnTDatenEnde = std::log(3600.0) + TRTLnZeit[x.n];
  TRTAnzahl = x.n;
  ELambdaTRT->setText(FixedText(TRTLambda, 2));
  lambdaErd = TRTLambda;
  ELambdaErd->setText(FixedText(lambdaErd, 2));
  for (int mal = 0; mal < (TRTAuto ? 2 : 1); ++mal) {
    Ehomogen->setItemIndex(1);
    Ehomogen->setItemIndex(0);
  }
  SetTabVisible(TabSheet4, true);
  ShowTab(TabSheet4);
  TRTAusgewertet = true;

  // 12. The project simulates the test: the measured flow, not the design one.
  Fluidtyp = 1;
  ComboFluid->setCurrentIndex(1);
  ComboFluidChange();
  Sprungantwort = true;
  ESprungantwort->setItemIndex(0);
  // The step response's set-up takes the window over, and with it the design
  // power becomes the test's source term; the test's flow follows from the
  // power measured.
  const double entzug = Auslegungsentzug;
  Aufrufen(this, "ESprungantwortClick");
  Auslegungsentzug = entzug;
  EAuslegungsentzug->setText(FixedText(entzug, 3));
  const double massenstrom = -Auslegungsentzug * 1000.0 / cpSole / DeltaVerdampfer;
  Auslegungsmassenstrom = massenstrom;
  EAuslegungsmassenstrom->setText(FixedText(Auslegungsmassenstrom, 3));
  numrows = TRTOhneNachlauf ? 96 : 120;
  ShowInt(Enumrows, numrows);
  TempProfil = ETempProfil->itemIndex() == 0;
  Jahresmitteltemp += Bodenerwaermung;
  EMitteltem->setText(FixedText(Jahresmitteltemp, 2));
  EJahresmitteltemp->setText(FixedText(Jahresmitteltemp, 2));
  Bodenerwaermung = 0.0;
  EBodenerwaermung->setText(FixedText(0.0, 0));
  TGrad = R(ETgrad);
  Jahresmitteltemp = R(EJahresmitteltemp);
  Bodenerwaermung = R(EBodenerwaermung);
  if (TempProfil) {
    double summe = 0;
    for (int i = 1; i <= 10; ++i) summe += Starttemperatur[i] / 10.0;
    Jahresmitteltemp = summe;
    TGrad = 0.0;
    EMitteltem->setText(FixedText(Jahresmitteltemp, 2));
  }
  Label282->setVisible(!TempProfil);
  Label283->setVisible(TempProfil);
  EMitteltem->setReadOnly(TempProfil);
  QPalette pal = EMitteltem->palette();
  pal.setColor(QPalette::Base, TempProfil ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
  EMitteltem->setPalette(pal);

  // 13.
  if (Hell) {
    EHellstroem->setItemIndex(1);
    Hellstroem = false;
    double ra = Ra, rb = Rb;
    if (RbBestimmen(x, massenstrom, ra, rb, grund)) {
      Ra = ra;
      Rb = rb;
      Rc = 0.0;
      for (int i = 1; i <= 10; ++i) RaV[i] = RbV[i] = RcV[i] = 0.0;
      ERbTRT->setText(FixedText(Rb, 3));
      ERa->setText(FixedText(Ra, 3));
      ERb->setText(FixedText(Rb, 3));
      ERc->setText(FixedText(Rc, 3));
    } else {
      Message("Rb aus TRT nicht bestimmbar / Rb from TRT not determinable: " + grund);
    }
    SchichtdatenAnzeigen();
    Label282->setVisible(TGrad != 0.0);
    Label283->setVisible(TGrad == 0.0);
  } else {
    SchichtdatenAnzeigen();
  }
  gAuswertungOk = true;
  return true;
}


void TForm1::TRTClick() {
  const bool modusAlt = TRTModus;
  const bool ausgewertetAlt = TRTAusgewertet;
  // 1. A working copy in the current directory is evaluated again and again.
  if (gNeueDatei) {
    TRTAusgewertet = false;
  } else if (FileCanBeOpened("TRT.qeb")) {
    TRTDateiName = "TRT.qeb";
    TRTAusgewertet = true;
  }
  TRTModus = true;
  bool ok = false;
  if (TRTAusgewertet) {
    // 2. Re-evaluation of the file in force.
    ok = TRTDateiAuswerten(TRTDateiName);
  } else if (!gNeueDatei && !Projektdateiname.empty() && !TRTProjektTrt.empty() &&
             (FileCanBeOpened(TRTProjektTrt) || FileCanBeOpened(TRTProjektXls))) {
    // 3. The project's own measurement: the companion it has.
    const std::string begleiter = FileCanBeOpened(TRTProjektTrt) ? TRTProjektTrt : TRTProjektXls;
    ShowTab(Lastprofil2 ? Lastprofil : TabSheet5);
    ok = TRTDateiAuswerten(begleiter);
    if (ok) {
      TRTDateiName = begleiter;
      TRTKopieName = begleiter;
      TRTProjektDaten = true;
    }
  } else {
    // 4.
    const std::string datei = UI().OpenFileNameTitled(
        "Eingabe Messwerte TRT / Input TRT-Measurement",
        "TRT *.qeb (*.qeb);;TXT *.txt (*.txt);;CSV *.csv (*.csv);;XLS *.xls (*.xls)",
        Programmverzeichnis);
    if (datei.empty()) {
      Message(" Keine Daten eingelesen / No input ");
      // Choosing no second file leaves the test in force as it was.
      if (!gNeueDatei) TRTModus = false;
    } else {
      ShowTab(Lastprofil2 ? Lastprofil : TabSheet5);
      TRTGewaehlteDatei = datei;
      ok = TRTDateiAuswerten(datei);
      if (ok) {
        TRTDateiName = datei;
        if (!ArbeitsVerzeichnis.empty()) {
          std::error_code ec;
          std::filesystem::current_path(ArbeitsVerzeichnis, ec);
        }
        // The measurement travels with the project: a spreadsheet text as
        // ".xls", every other layout as ".trt"; without a project there is
        // nowhere to copy it.
        const std::string e = datei.size() >= 3 ? datei.substr(datei.size() - 3) : datei;
        const bool xls = e == "xls" || e == "XLS";
        const bool text = e == "TXT" || e == "txt" || e == "csv" || e == "CSV" || e == "trt" || e == "TRT";
        if (!Projektdateiname.empty() && (xls || text)) {
          const std::string ziel = ProjektBasis(Projektdateiname) + (xls ? ".xls" : ".trt");
          std::string fehler;
          if (BegleitdateiKopieren(datei, ziel, &fehler)) {
            TRTKopieName = ziel;
            TRTProjektDaten = true;
          } else {
            Message(fehler);
          }
        }
      }
    }
  }
  if (!ok && TRTModus) TRTModus = modusAlt;
  if (!ok && gNeueDatei) TRTAusgewertet = ausgewertetAlt;  // the test in force stays evaluated
  // 5.
  ETRT->setItemIndex(TRTModus ? 0 : 1);
  ETRT_Auto->setItemIndex(TRTAuto ? 0 : 1);
}

void TForm1::ETRTClick() {
  TRTModus = ETRT->itemIndex() == 0;
  qeb::TRT = TRTModus;
  MitteltemperaturZeigen(qeb::TRT);
}

void TForm1::ETRT4Click() { TRTOption = ETRT4->itemIndex() == 0; }
void TForm1::ETRT_AutoClick() { TRTAuto = ETRT_Auto->itemIndex() == 0; }

void TForm1::ELaengeChange() {
  // The length of the test's probe: a text that is no number, or a length
  // no probe has, is refused before it reaches the project.
  auto gelesen = [](const QLineEdit* e) {
    std::string t = e->text().toStdString();
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = ParseReal(t);
    return v && std::isfinite(*v) ? *v : std::nan("");
  };
  const double laenge = gelesen(ELaenge);
  if (!(laenge > 0.0) || !RangeViolation("Sondenlaenge", laenge).empty()) {
    Message(Label280->text().toStdString() + " [m]: \"" + ELaenge->text().toStdString() + "\" " +
            (std::isfinite(laenge) ? RangeReason("Sondenlaenge", laenge > 0.0 ? laenge : -1.0)
                                   : std::string("keine Zahl / not a number")));
    ELaenge->setText(FixedText(Sondenlaenge, 1));
    return;
  }
  const double methode = R(ETRT_Methode);
  if (!std::isfinite(methode)) return;
  // A new length or a new method gives a new evaluation of the same file.
  if (laenge == Sondenlaenge && methode == TRT_Methode) return;
  const double laengeAlt = Sondenlaenge, methodeAlt = TRT_Methode;
  Sondenlaenge = laenge;
  TRT_Methode = methode;
  ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
  TRTClick();
  if (!gAuswertungOk) {
    // The evaluation failed: the project keeps the length and method it had.
    Sondenlaenge = laengeAlt;
    TRT_Methode = methodeAlt;
    ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
    ELaenge->setText(FixedText(Sondenlaenge, 1));
    ETRT_Methode->setText(FixedText(TRT_Methode, 0));
  }
}

void TForm1::EMitteltemChange() {
  Jahresmitteltemp = R(EMitteltem);
  EJahresmitteltemp->setText(FixedText(Jahresmitteltemp, 1));
  Button14Click();
}

void ResponseTestBeenden(TForm1& f) {
  TRTModus = false;
  // Everything of the test belongs to the project it was evaluated in: the
  // file, the copy that travels with the project, and the figures.
  TRTAusgewertet = false;
  gAuswertungOk = false;
  TRTDateiName.clear();
  TRTTitelDatei.clear();
  TRTKopieName.clear();
  TRTProjektDaten = false;
  TRTAnzahl = 0;
  TRTHeizPunkte = 0;
  TRTFitStart = 0;
  TRTFitEnde = 0;
  TRTFitT1 = 0.0;
  TRTFitT2 = 0.0;
  TRTLambda = 0.0;
  TRTTMitte = 0.0;
  TRTLnTMitte = 0.0;
  TRTLnTDatenEnde = 0.0;
  f.ELambdaTRT->clear();
  // The option shows no test, so that a project read with one turns it on.
  qeb::TRT = false;
  {
    const QSignalBlocker still(f.ETRT);
    f.ETRT->setItemIndex(1);
  }
  bool ohneTest = false;
  f.MitteltemperaturZeigen(ohneTest);
  f.Eb->clear();
  f.Ea->clear();
}

void ConnectTRTHandlers(TForm1* f) {
  // A date and time fit in full.
  for (QLineEdit* e : {f->ETRTStart, f->ETRTEnd}) e->setMinimumWidth(e->fontMetrics().horizontalAdvance("28/12/2011 16:28") + 12);
  // The menu item stays reachable: once a test is evaluated, choosing it
  // again asks for the next test's file (a new length or method still
  // re-evaluates the file in force without a dialog).
  QObject::connect(f->TRT, &QAction::triggered, f, [f] {
    gNeueDatei = TRTAusgewertet;
    f->TRTClick();
    gNeueDatei = false;
  });
  QObject::connect(f->ETRT, &RadioGroup::click, f, &TForm1::ETRTClick);
  QObject::connect(f->ETRT4, &RadioGroup::click, f, &TForm1::ETRT4Click);
  QObject::connect(f->ETRT_Auto, &RadioGroup::click, f, &TForm1::ETRT_AutoClick);
  for (QLineEdit* e : {f->ELaenge, f->ETRT_Methode})
    QObject::connect(e, &QLineEdit::editingFinished, f, [f, e] {
      if (e->isModified()) f->ELaengeChange();
    });
  for (QLineEdit* e : {f->EMitteltem, f->EErdmitteltemp})
    QObject::connect(e, &QLineEdit::editingFinished, f, [f, e] {
      if (e->isModified()) f->EMitteltemChange();
    });
  QObject::connect(f->Button12, &QPushButton::clicked, f, &TForm1::TRTFileClick);
  ConnectImportHandlers(f);
}

}  // namespace qeb
