// The response test's numerics on records in memory: a clean test (6 kW
// into 100 m, mean fluid temperature 11 + 1.90986 ln t, hence 2.50 W/mK by
// the line source) and the same test with a sensor fault, a power cut, a
// step and slow drifts, each named with the conductivity it leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/QEBMOD.h"
#include "input/QEBInput_trt_fit.h"
#include "shell/Sprachen.h"

namespace qeb {
namespace {

// 10-minute records over 96 h, 72 h of heating; `aendern` gets the hour and
// T1, T2, P of each record.
TRTMessreihe Messung(const std::function<void(double, double&, double&, double&)>& aendern) {
  TRTMessreihe m;
  for (int i = 0; i <= 96 * 6; ++i) {
    const double t = i / 6.0;
    double tm = t <= 0 ? 11.0 : 11.0 + 1.90986 * (std::log(t) - (t > 72 ? std::log(t - 72) : 0.0));
    double p = t <= 72 ? 6.0 : 0.0, t1 = tm + (p > 0 ? 2.5 : 0.0), t2 = tm - (p > 0 ? 2.5 : 0.0);
    aendern(t, t1, t2, p);
    m.datum.push_back(40602.686111 + t / 24.0);
    m.t1.push_back(t1);
    m.t2.push_back(t2);
    m.p.push_back(p);
    m.zeile.push_back(i + 2);
    m.pmax = std::max(m.pmax, p);
  }
  return m;
}

// Both sensors drift by `k` over the 72 h of heating.
std::function<void(double, double&, double&, double&)> Drift(double k) {
  return [k](double t, double& t1, double& t2, double&) {
    t1 += k * t / 72.0;
    t2 += k * t / 72.0;
  };
}

// The power cut from hour 36 to 36.5: the fluid falls to the borehole wall
// (6 K), the ground cools as a line source of the opposite power would.
void Stromausfall(double t, double& t1, double& t2, double& p) {
  auto g = [](double tau) { return tau > 0 ? 1.90986 * std::log(1.0 + tau / 0.1) : 0.0; };
  const double d = g(t - 36.0) - g(t - 36.5) + (t > 36.01 && t < 36.51 ? 6.0 : 0.0);
  t1 -= d;
  t2 -= d;
  if (t > 36.01 && t < 36.51) p = 0;
}

TEST(TRTFit, FaultsCutsStepsAndDriftsAreNamedWithTheConductivityTheyLeave) {
  const double laenge = Sondenlaenge, methode = TRT_Methode;
  const bool ohneNachlauf = TRTOption;
  Sondenlaenge = 100.0;
  TRT_Methode = 0;
  TRTOption = false;
  const std::string ohneDrift = Beschriftung(999, "ohne die Drift") + " \xCE\xBB = ";
  struct Fall {
    const char* was;
    std::function<void(double, double&, double&, double&)> aendern;
    const char* hinweis;  // in the message ("": none)
    double lambda;        // the conductivity the evaluation gives (0: the clean one)
  };
  const Fall faelle[] = {
      {"clean", [](double, double&, double&, double&) {}, "", 0},
      {"85 C for 40 min", [](double t, double& t1, double&, double&) { if (t > 33.1 && t < 33.8) t1 = 85; },
       "records left out (sensor error), Zeile / line 201 .. 204", 0},
      {"power cut 30 min", Stromausfall, "Stromausfall / power cut, Zeile / line 219 .. 221", 0},
      {"T2 +3 K for good", [](double t, double&, double& t2, double&) { if (t > 49.8) t2 += 3; },
       "fit window ends at line", 0},
      {"drift +0.1 K", Drift(0.1), "+0.", 2.45},
      {"drift -0.1 K", Drift(-0.1), "-0.", 2.56},
      {"drift +0.3 K", Drift(0.3), "+0.", 2.34},
      {"drift -0.3 K", Drift(-0.3), "-0.", 2.69},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    TRTAuswertung x;
    std::string grund;
    ASSERT_TRUE(TRTAuswerten(Messung(fall.aendern), x, grund)) << grund;
    std::string text;
    for (const std::string& h : TRTHinweise(x)) text += h + "\n";
    std::printf("      %-17s lambda %.3f  %s", fall.was, x.best.lambda, text.empty() ? "\n" : text.c_str());
    if (*fall.hinweis == '\0') {
      EXPECT_EQ(text, "");
    }
    EXPECT_NE(text.find(fall.hinweis), std::string::npos) << text;
    EXPECT_NEAR(x.best.lambda, fall.lambda > 0 ? fall.lambda : 2.50, 0.02);
    const size_t drift = text.find(ohneDrift);
    EXPECT_EQ(drift != std::string::npos, std::string(fall.was).rfind("drift", 0) == 0) << text;
    // Without the drift, the clean test's conductivity.
    if (drift != std::string::npos) {
      EXPECT_NEAR(std::stod(text.substr(drift + ohneDrift.size())), 2.50, 0.03);
    }
  }
  Sondenlaenge = laenge;
  TRT_Methode = methode;
  TRTOption = ohneNachlauf;
}

}  // namespace
}  // namespace qeb
