// Free cooling through the command-line driver: the project's return
// temperature from the building reaches the driver's run as it reaches the
// window's. Hand balance: 2 kW of cooling every hour of the year is
// 17,520 kWh into the boreholes when the brine may come back at 20 °C, and
// nothing when it may come back at no more than 5 °C.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/TextIO.h"
#include "tests/support/driver.h"

namespace qeb {
namespace {

namespace fs = std::filesystem;

class DriverFreeCooling : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(DriverPath())) GTEST_SKIP() << "driver not built";
    dir_ = fs::current_path() / "driver_freecooling";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Heat put into the boreholes over the year of a project that cools 2 kW
  // freely every hour, kWh, from the effective power of the output's rows.
  double Eintrag(const char* returnTemperature) {
    EXPECT_EQ(RunDriver(dir_, {}).status, 0) << Slurp(dir_ / "stderr.txt");
    const fs::path p = dir_ / "projekt.txt";
    fs::rename(dir_ / "Ausgabe.qeb", p);
    SetProjectValue(p, "stationaer", "FALSE");
    SetProjectValue(p, "readfile", "FALSE");
    SetProjectValue(p, "LastYear", "1");
    SetProjectValue(p, "Sondenlaenge", " 1.50000000000000E+0002");
    SetProjectValue(p, "Leistung", "TRUE");
    SetProjectValue(p, "QSource", "-2.00000000000000E+0000");
    SetProjectValue(p, "Massenstrom", " 3.00000000000000E-0001");
    SetProjectValue(p, "Auslegungsmassenstrom", " 3.00000000000000E-0001");
    SetProjectValue(p, "Freecooling", "TRUE");
    SetProjectValue(p, "TSink3", returnTemperature);
    EXPECT_EQ(RunDriver(dir_, {"projekt.txt", "ergebnis.txt"}).status, 0) << Slurp(dir_ / "stderr.txt");
    const auto out = Lines(Slurp(dir_ / "ergebnis.txt"));
    EXPECT_EQ(out.size(), 1001u + 8761u);
    double e = 0.0;
    for (size_t i = 1002; i < out.size(); ++i) {
      // Step, M, TSink max, Qsoll, TSource, TMonitor, p, laminar?, Qeff, TSink eff.
      const auto f = SplitTabs(out[i]);
      if (f.size() < 10) {
        ADD_FAILURE() << out[i];
        return 0.0;
      }
      e -= *ParseReal(f[8]);
    }
    return e;
  }
  fs::path dir_;
};

TEST_F(DriverFreeCooling, TheProjectsReturnTemperatureBoundsTheCooling) {
  EXPECT_NEAR(Eintrag(" 2.00000000000000E+0001"), 17520.0, 0.001 * 17520.0);
  EXPECT_NEAR(Eintrag(" 5.00000000000000E+0000"), 0.0, 1.0);
}

}  // namespace
}  // namespace qeb
