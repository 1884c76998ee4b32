// The numerics of a thermal response test, from the records in memory.
#include "input/QEBInput_trt_fit.h"

#include <algorithm>
#include <cmath>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_data.h"
#include "calc/TextIO.h"
#include "shell/Sprachen.h"

namespace qeb {

namespace {

constexpr double kPi8 = 3.14159265;
constexpr double kTemperaturleitung = 1.0869565217391303e-06;  // m²/s behind the method-1 start time

int Rnd(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) return 0;
  return static_cast<int>(RoundHalfEven(x));
}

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
// A drift of the temperatures over the window that moves the conductivity
// by more than this share is named, when it stands this many times above
// its own uncertainty.
constexpr double kDriftAnteil = 0.015;
constexpr double kDriftSignifikanz = 8.0;

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  const size_t m = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m), v.end());
  const double oben = v[m];
  if (v.size() % 2 == 1) return oben;
  return (*std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m)) + oben) / 2.0;
}

std::string Stunden1(double h) { return FormatFixed(h, 0, 1) + " h"; }

std::string Datum(const TRTAuswertung& x, int i) { return DatumZeitText(x.zeit[0] + x.zeit[i] / 24.0); }

// The line over the records kept in f..L: means, slope and conductivity.
void Anpassen(const TRTAuswertung& x, TRTFenster& d) {
  d.gueltig = false;
  if (d.bis <= d.von) {
    d.grund = "Auswertefenster leer / empty fit window";
    return;
  }
  if (x.Stunden(d.von) <= 0.0) {
    d.grund = "Zeit 0 im Auswertefenster / time 0 in the fit window";
    return;
  }
  int N = 0;
  double sln = 0, st = 0, sp = 0, sdt = 0;
  for (int j = d.von; j <= d.bis; ++j) {
    if (x.Weg(j)) continue;
    ++N;
    sln += x.lnfit[j];
    st += x.temp[j];
    sp += x.leistung[j];
    sdt += x.spreizung[j];
  }
  if (N < 2) {
    d.grund = "Auswertefenster leer / empty fit window";
    return;
  }
  d.lnMittel = sln / N;
  d.tMittel = st / N;
  d.leistung = sp / N;
  d.spreizung = sdt / N;
  // The slope of the line that fits every record of the window, not the
  // line through its two ends: a single noisy end would tilt it.
  double sxx = 0, sxy = 0;
  for (int j = d.von; j <= d.bis; ++j) {
    if (x.Weg(j)) continue;
    const double dx = x.lnfit[j] - d.lnMittel;
    sxx += dx * dx;
    sxy += dx * (x.temp[j] - d.tMittel);
  }
  d.steigung = sxx > 0.0 ? sxy / sxx : 0.0;
  if (!(d.steigung > 0.0) || !std::isfinite(d.steigung)) {
    d.grund = "keine steigende Temperatur / no rising temperature";
    return;
  }
  if (!(d.leistung > 0.0)) {
    d.grund = "keine Heizleistung / no heating power";
    return;
  }
  if (!(d.spreizung < 0.0) && !(d.spreizung > 0.0)) {
    d.grund = "T2 - T1 = 0";
    return;
  }
  d.achse = d.tMittel - d.steigung * d.lnMittel;
  d.lambda = d.leistung * 1000.0 / (Sondenlaenge * kPi8 * 4.0 * d.steigung);
  if (!std::isfinite(d.lambda) || d.lambda <= 0.0) {
    d.grund = "Sondenlaenge";
    return;
  }
  // A power in the wrong unit, a wrong length or a failed sensor gives a
  // conductivity no ground has: the pass is void, not a result.
  if (const ValueRange boden = GroundConductivityRange(); d.lambda < boden.lo || d.lambda > boden.hi) {
    d.grund = "\xCE\xBB = " + FormatFixed(d.lambda, 0, d.lambda < 1.0 ? 4 : 2) + " W/mK: Einheiten / Messfehler?";
    return;
  }
  d.gueltig = true;
}

// The records of a valid window that are not left out, when there are
// enough of them to tell a shift or a drift from the noise; none otherwise.
std::vector<int> GenutzteAufzeichnungen(const TRTAuswertung& x, const TRTFenster& d) {
  std::vector<int> j;
  if (!d.gueltig) return j;
  for (int i = d.von; i <= d.bis; ++i)
    if (!x.Weg(i)) j.push_back(i);
  if (j.size() < 20) j.clear();
  return j;
}

// Whether a stretch of the window held off the line moves the conductivity.
// A shift of a few tenths of a kelvin held for hours is too small and too
// long to be told from the test itself, yet it tilts the line. Each stretch
// of records is tried as an offset of its own next to the line; of those the
// noise cannot explain, the one that moves the conductivity most is named.
// A day's ripple of the ambient spreads over many stretches, each of which
// moves the conductivity little.
void VersatzPruefen(const TRTAuswertung& x, TRTFenster& d) {
  d.versatzVon = d.versatzBis = 0;
  d.versatz = d.lambdaOhne = 0;
  const std::vector<int> j = GenutzteAufzeichnungen(x, d);
  const int N = static_cast<int>(j.size());
  if (N == 0) return;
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
    sr[q + 1] = sr[q] + x.temp[j[q]] - (d.achse + d.steigung * x.lnfit[j[q]]);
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
      const double k = d.steigung - delta * ux / sxx;
      if (!(k > 0.0)) continue;
      const double anteil = std::fabs(d.steigung / k - 1.0);
      if (anteil > schlimmst) {
        schlimmst = anteil;
        d.versatzVon = j[a];
        d.versatzBis = j[b - 1];
        d.versatz = delta;
        d.lambdaOhne = d.lambda * d.steigung / k;
      }
    }
  }
  if (schlimmst <= kVersatzAnteil) d.versatzVon = d.versatzBis = 0;
}

// Whether the temperatures drift over the window. A logger or a ground
// whose temperature creeps by a few tenths of a kelvin over days adds a rise
// proportional to the time, which the line through ln t takes for its own
// slope: the conductivity moves while the fit looks clean. The line is
// fitted again with a term in the time beside ln t; when that term is sure
// and takes the conductivity elsewhere, the drift is named.
void DriftPruefen(const TRTAuswertung& x, TRTFenster& d) {
  d.drift = d.lambdaOhneDrift = 0;
  const std::vector<int> j = GenutzteAufzeichnungen(x, d);
  const int N = static_cast<int>(j.size());
  if (N == 0) return;
  double mu = 0, mt = 0, my = 0;
  for (int i : j) {
    mu += x.lnfit[i];
    mt += x.Stunden(i);
    my += x.temp[i];
  }
  mu /= N;
  mt /= N;
  my /= N;
  double suu = 0, stt = 0, sut = 0, suy = 0, sty = 0;
  for (int i : j) {
    const double u = x.lnfit[i] - mu, t = x.Stunden(i) - mt, y = x.temp[i] - my;
    suu += u * u;
    stt += t * t;
    sut += u * t;
    suy += u * y;
    sty += t * y;
  }
  const double det = suu * stt - sut * sut;
  if (!(det > 1e-12 * suu * stt)) return;
  const double steigung = (stt * suy - sut * sty) / det;
  const double rate = (suu * sty - sut * suy) / det;  // K per hour
  double ssr = 0;
  for (int i : j) {
    const double r = x.temp[i] - my - steigung * (x.lnfit[i] - mu) - rate * (x.Stunden(i) - mt);
    ssr += r * r;
  }
  // Its uncertainty from what the two terms leave, never under the
  // sensors' resolution.
  const double sigma = std::max(std::sqrt(ssr / (N - 3)), kVersatzRauschenMin);
  const double unsicher = sigma * std::sqrt(suu / det);
  if (!(steigung > 0.0) || !(std::fabs(rate) > kDriftSignifikanz * unsicher)) return;
  const double lambdaOhne = d.lambda * d.steigung / steigung;
  if (!std::isfinite(lambdaOhne) || !(std::fabs(lambdaOhne / d.lambda - 1.0) > kDriftAnteil)) return;
  d.drift = rate * (x.Stunden(j.back()) - x.Stunden(j.front()));
  d.lambdaOhneDrift = lambdaOhne;
}

// The pass over records f..n (f is the fit start the method names).
TRTFenster FitAb(const TRTAuswertung& x, int n, int f, double pmax) {
  TRTFenster d;
  d.von = std::max(1, f);
  if (n > x.anzahl) n = x.anzahl;
  if (d.von >= n) {
    d.grund = "Auswertefenster leer / empty fit window";
    return d;
  }
  // A record left out neither starts nor ends the window: the window runs
  // from the next record kept to the last one kept.
  while (d.von < n && x.Weg(d.von)) ++d.von;
  while (n > d.von && x.Weg(n)) --n;
  // A step in a sensor inside the window would tilt the line: the window
  // keeps to one side of it, the side of the longer span of ln t. Between a
  // step and the one that takes it back lies the fault itself.
  {
    std::vector<int> teile;  // indices into x.spruenge inside f..n
    for (int j = 0; j < static_cast<int>(x.spruenge.size()); ++j)
      if (x.spruenge[j].nach > d.von && x.spruenge[j].nach <= n) teile.push_back(j);
    if (!teile.empty()) {
      int bestA = 0, bestB = -1, bestSprung = -1;
      bool bestDavor = false;
      double bestSpanne = -1;
      for (size_t t = 0; t <= teile.size(); ++t) {
        const int a = t == 0 ? d.von : x.spruenge[teile[t - 1]].nach;
        const int b = t == teile.size() ? n : x.spruenge[teile[t]].nach - 1;
        if (t > 0 && t < teile.size()) {
          const TRTSprung& vor = x.spruenge[teile[t - 1]];
          const TRTSprung& nach = x.spruenge[teile[t]];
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
      d.von = bestA;
      n = bestB;
      d.sprung = bestSprung;
      d.sprungDavor = bestDavor;
    }
  }
  // The window ends where the temperature stops rising while the power is
  // that of the test; a record within the scatter of the sensors below the
  // highest so far still rises.
  auto leistung = [&](int j) { return x.leistung[j] > 0.85 * pmax && x.leistung[j] <= 1.1 * pmax; };
  double tmax = x.temp[d.von];
  d.bis = 0;
  d.leistungBis = 0;
  for (int j = d.von; j <= n; ++j) {
    if (x.Weg(j) || !leistung(j)) continue;
    d.leistungBis = j;
    if (x.temp[j] >= tmax - x.streuung) {
      tmax = std::max(tmax, x.temp[j]);
      d.bis = j;
    }
  }
  if (d.bis == 0) d.bis = n;
  Anpassen(x, d);
  if (d.gueltig && d.bis < d.leistungBis) {
    // What the window would give run on to the last record of the test's
    // power: the user is told when the end the temperature sets moves the
    // conductivity.
    TRTFenster bisEnde = d;
    bisEnde.bis = d.leistungBis;
    Anpassen(x, bisEnde);
    if (bisEnde.gueltig) d.lambdaBisEnde = bisEnde.lambda;
  }
  return d;
}

}  // namespace

// The power cuts for the user: where, how long, and whether the test goes on.
std::vector<std::string> TRTStromHinweise(const TRTAuswertung& x) {
  std::vector<std::string> h;
  for (const TRTStromausfall& a : x.ausfaelle) {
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
std::vector<std::string> TRTHinweise(const TRTAuswertung& x) {
  std::vector<std::string> h;
  if (!x.ausgelassen.empty())
    h.push_back("Messwerte ausgelassen (Sensorfehler) / records left out (sensor error), Zeile / line " + x.ausgelassen);
  for (const std::string& t : TRTStromHinweise(x)) h.push_back(t);
  const TRTFenster& b = x.best;
  if (b.sprung >= 0) {
    const TRTSprung& sp = x.spruenge[static_cast<size_t>(b.sprung)];
    std::string t = b.sprungDavor ? "Auswertefenster beginnt bei Zeile / fit window starts at line " +
                                        std::to_string(x.Zeile(b.von)) + " (" + Datum(x, b.von) + ")"
                                  : "Auswertefenster endet bei Zeile / fit window ends at line " +
                                        std::to_string(x.Zeile(b.bis)) + " (" + Datum(x, b.bis) + ")";
    t += ": Sprung / step " + std::string(sp.hoehe > 0 ? "+" : "") + FormatFixed(sp.hoehe, 0, 2) + " K in T" +
         std::to_string(sp.sensor) + ", Zeile / line " + std::to_string(x.Zeile(sp.nach)) + ", " +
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
  if (b.lambdaOhneDrift > 0.0) {
    h.push_back(Beschriftung(998, "Drift der Messtemperaturen") + " " + (b.drift > 0 ? "+" : "") +
                FormatFixed(b.drift, 0, 2) + " K, Zeile / line " + std::to_string(x.Zeile(b.von)) + " .. " +
                std::to_string(x.Zeile(b.bis)) + " (" + Datum(x, b.von) + ", " +
                Stunden1(x.Stunden(b.bis) - x.Stunden(b.von)) + "): \xCE\xBB = " + FormatFixed(b.lambda, 0, 2) +
                " W/mK, " + Beschriftung(999, "ohne die Drift") + " \xCE\xBB = " + FormatFixed(b.lambdaOhneDrift, 0, 2) +
                " W/mK");
  }
  if (b.lambdaBisEnde > 0.0 && std::fabs(b.lambdaBisEnde / b.lambda - 1.0) > kEndeAnteil) {
    h.push_back("Auswertefenster endet bei Zeile / fit window ends at line " + std::to_string(x.Zeile(b.bis)) + " (" +
                Datum(x, b.bis) + "), " + Stunden1(x.Stunden(b.leistungBis) - x.Stunden(b.bis)) + " vor Zeile / before line " +
                std::to_string(x.Zeile(b.leistungBis)) +
                ": die Temperatur steigt danach nicht mehr \xC3\xBC" "ber ihren H\xC3\xB6" "chstwert / the temperature "
                "stays below its maximum after it; bis Zeile / up to line " + std::to_string(x.Zeile(b.leistungBis)) +
                " \xCE\xBB = " + FormatFixed(b.lambdaBisEnde, 0, 2) + " W/mK");
  }
  return h;
}

// Reads, finds the heating window and fits; false with the reason when no
// pass is usable. Uses the probe length and borehole diameter in force.
bool TRTAuswerten(const TRTMessreihe& m, TRTAuswertung& x, std::string& grund) {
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
  x.spreizung.assign(anzahl + 1, 0.0);
  x.leistung.assign(anzahl + 1, 0.0);
  x.zeit[0] = m.datum[0];
  for (int i = 1; i <= anzahl; ++i) {
    x.zeit[i] = 24.0 * (m.datum[i - 1] - m.datum[0]);
    x.temp[i] = (m.t1[i - 1] + m.t2[i - 1]) / 2.0;
    x.spreizung[i] = m.t2[i - 1] - m.t1[i - 1];
    x.leistung[i] = m.p[i - 1];
  }
  x.temp[0] = x.temp[1];
  x.zeile.assign(anzahl + 1, 0);
  for (int i = 1; i <= anzahl; ++i) x.zeile[i] = i <= static_cast<int>(m.zeile.size()) ? m.zeile[i - 1] : i;
  // The line source counts time from the start of the heating, not from the
  // first record: a test file begins with quiet records for the undisturbed
  // temperature, and hours of them would bend ln t and the conductivity. The
  // heating began after the last quiet record, so that record is the origin;
  // a file that begins heated counts from its first record.
  x.ursprung = 0;
  for (int i = 1; i <= anzahl; ++i)
    if (x.leistung[i] > 0.02 * pmax) {
      x.ursprung = i - 1;
      break;
    }
  for (int i = 1; i <= anzahl; ++i) {
    const double t = x.Stunden(i);
    x.lnzeit[i] = t > 0.0 ? std::log(t) : 0.0;
  }
  // Heating window.
  int s = anzahl;
  for (int i = 1; i <= anzahl; ++i)
    if (x.leistung[i] > 0.8 * pmax) {
      s = i;
      break;
    }
  auto geheizt = [&](int i) { return x.leistung[i] >= 0.6 * pmax; };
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
    TRTStromausfall a;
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
  for (const TRTStromausfall& a : x.ausfaelle) {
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
    auto stetig = [&](int a, int j) { return std::fabs(x.leistung[j] - x.leistung[a]) <= 0.1 * pmax; };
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
    std::vector<TRTSprung> eigene;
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
  std::sort(x.spruenge.begin(), x.spruenge.end(), [](const TRTSprung& a, const TRTSprung& b) { return a.nach < b.nach; });

  const int n0 = e - 20;
  if (n0 <= s) {
    grund = "Heizphase zu kurz / heating period too short";
    for (const std::string& h : TRTStromHinweise(x)) grund += "\n" + h;
    return false;
  }
  x.heizBeginn = s;
  x.heizEnde = e;
  x.nutzEnde = n0;
  // Records per hour from the whole date-times of records 2 and 3.
  const double delta = (m.datum[2] - m.datum[1]) * 1440.0;
  x.proStunde = delta >= 0.0001 ? std::max(1, Rnd(60.0 / delta)) : 1;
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
  int fTmin = x.ursprung + 1;
  for (int i = x.ursprung + 1; i <= anzahl; ++i) {
    if (std::fabs(x.Stunden(i) - tmin) < std::fabs(x.Stunden(fTmin) - tmin)) fTmin = i;
    if (x.Stunden(i) > tmin) break;
  }
  TRTFenster best;
  best.lambda = 100.0;
  std::string letzterGrund;
  for (int pass = 1; pass <= passes; ++pass) {
    const int n = pass == 1 ? Rnd(faktor * n0) : n0;
    TRTFenster d;
    if (mitTmin)
      d = FitAb(x, n, fTmin, pmax);
    else
      d = FitAb(x, n, x.ursprung + Rnd(static_cast<double>(n - x.ursprung) / D), pmax);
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
  DriftPruefen(x, best);
  x.best = best;
  // Hourly series from the start of heating: entry h + 1 is the mean fluid
  // temperature h hours after the origin, taken at that time between the
  // records around it (whatever their spacing), entry 1 the undisturbed one.
  x.stunden.assign(kTRTMaxRecords + 1, 0.0);
  const int bis = TRTOption ? best.bis : anzahl;  // without the after-run
  {
    int a = std::max(x.ursprung, 1);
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
      if (x.leistung[i] <= 0.02 * pmax && !x.aus[i]) {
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
bool TRTRbBestimmen(const TRTAuswertung& x, double massenstrom, double& ra, double& rb, std::string& grund) {
  // The heating time two hours before the window's end, and the hourly
  // temperature at that same time.
  const int H = static_cast<int>(std::floor(x.Stunden(x.best.bis) + 1e-6)) - 2;
  if (H < 1 || H + 1 > kTRTMaxRecords) {
    grund = "Heizdauer / heating time " + std::to_string(H) + " h";
    return false;
  }
  const double t = H * 3600.0;
  const double tEnde = x.stunden[H + 1];
  const double lambda = x.best.lambda;
  const double P = x.best.leistung * 1000.0;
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

}  // namespace qeb
