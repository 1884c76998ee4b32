// The ten example projects, saved from the window, run through the command-
// line driver: the driver's last year has the fluid temperatures and the
// ground energies of the window's calculation of the same project, or the
// driver refuses the project with a message and a non-zero exit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAction>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "shell/Exp.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

// The driver is built beside the test binary's directory.
fs::path Driver() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "qebcalc"; }

// The last simulated year of a run: fluid temperature range and the heat
// taken from (positive) and put into (negative) the ground, kWh.
struct Jahr {
  double tMin = 1e9, tMax = -1e9, entzug = 0.0, eintrag = 0.0;
  void Stunde(double tSink, double tSource, double q) {
    tMin = std::min({tMin, tSink, tSource});
    tMax = std::max({tMax, tSink, tSource});
    if (q > 0.0) entzug += q;
    if (q < 0.0) eintrag -= q;
  }
};

// The hourly rows of an output file (step, flow, sink, demand, source, ...):
// the ground's heat of each hour from the flow and the two temperatures,
// with the fluid's heat capacity `cp`.
Jahr AusDerAusgabe(const std::string& datei, double cp) {
  Jahr j;
  const auto z = CrlfZeilen(Lies(datei));
  // Line 1002 holds the start values, not an hour.
  for (size_t i = 1002; i < z.size(); ++i) {
    const auto f = SplitTabs(z[i]);
    if (f.size() < 5) continue;
    const double m = *ParseReal(f[1]), tSink = *ParseReal(f[2]), tSource = *ParseReal(f[4]);
    j.Stunde(tSink, tSource, (tSource - tSink) * m * cp / 1000.0);
  }
  return j;
}

class ExamplesThroughTheDriver : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!fs::exists(Driver())) GTEST_SKIP() << "driver not built";
    NeuesProjektInDenFenstern();
    Hauptlauf = true;
    dir = FrischerOrdner("bspdriver_");
  }
  void TearDown() override { Form4->hide(); }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// Each example alone, so that no run of the ten outlasts a test's time.
TEST_P(ExamplesThroughTheDriver, RunsAsInTheWindowOrIsRefused) {
  const int k = GetParam();
  NeuesProjektInDenFenstern();
  QAction* const items[] = {nullptr,       f.Beispiel11, f.Beispiel21, f.Beispiel31, f.Beispiel41, f.Beispiel51,
                            f.Beispiel61,  f.Beispiel71, f.Beispiel81, f.Beispiel91, f.Beispiel101};
  items[k]->trigger();
  {
    ScriptedInteraction ui;
    BeispielFenster(k)->Button1Click();
  }
  // The engineer saves the project, then calculates it.
  const std::string projekt = dir + "/bsp" + std::to_string(k) + ".txt";
  {
    ScriptedInteraction ui;
    for (int i = 0; i < 20; ++i) ui.AnswerAsk(kNein);
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(projekt);
    f.ToolButtonSpeichern->click();
  }
  ASSERT_TRUE(fs::exists(projekt));
  {
    ScriptedInteraction ui;
    for (int i = 0; i < 20; ++i) ui.AnswerAsk(kNein);
    ASSERT_TRUE(f.Button14Click());
  }
  const Jahr fenster = AusDerAusgabe(Outputfile, cpSole);
  // Only the sizing of the probe length is the window's alone.
  const bool nurImFenster = Laenge_berechnen || Laenge_im_Feld;

  const std::string ausgabe = dir + "/aus" + std::to_string(k) + ".txt";
  const std::string cmd = "cd '" + dir + "' && '" + Driver().string() + "' '" + projekt + "' '" + ausgabe +
                          "' >out.txt 2>err.txt";
  const int rc = std::system(cmd.c_str());
  const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  if (status != 0) {
    // Refused: it says why, and writes nothing.
    EXPECT_TRUE(nurImFenster);
    EXPECT_EQ(status, 1);
    EXPECT_NE(Lies(dir + "/err.txt"), "");
    EXPECT_FALSE(fs::exists(ausgabe));
    std::printf(" %2d refused: %s", k, Lies(dir + "/err.txt").c_str());
    return;
  }
  const Jahr treiber = AusDerAusgabe(ausgabe, cpSole);
  std::printf(" %2d window %7.3f..%7.3f  %10.1f %10.1f | driver %7.3f..%7.3f  %10.1f %10.1f\n", k, fenster.tMin,
              fenster.tMax, fenster.entzug, fenster.eintrag, treiber.tMin, treiber.tMax, treiber.entzug,
              treiber.eintrag);
  EXPECT_NEAR(treiber.tMin, fenster.tMin, 0.01);
  EXPECT_NEAR(treiber.tMax, fenster.tMax, 0.01);
  EXPECT_NEAR(treiber.entzug, fenster.entzug, 0.002 * fenster.entzug + 1.0);
  EXPECT_NEAR(treiber.eintrag, fenster.eintrag, 0.002 * fenster.eintrag + 1.0);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, ExamplesThroughTheDriver, ::testing::Range(1, 11));

}  // namespace
}  // namespace qeb
