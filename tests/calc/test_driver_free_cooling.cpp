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

namespace qeb {
namespace {

namespace fs = std::filesystem;

fs::path Driver() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "qebcalc";
}

std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> v;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      v.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  return v;
}

int Fahre(const fs::path& dir, const std::string& args) {
  const std::string cmd = "cd '" + dir.string() + "' && '" + Driver().string() + "' " + args + " >out.txt 2>err.txt";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

void Set(const fs::path& file, const std::string& key, const std::string& value) {
  auto lines = Lines(Slurp(file));
  bool found = false;
  for (auto& l : lines) {
    const auto tab = l.rfind('\t');
    if (tab == std::string::npos || l.substr(tab + 1) != key) continue;
    l = value + l.substr(l.find('\t'));
    found = true;
  }
  ASSERT_TRUE(found) << key;
  std::ofstream f(file, std::ios::binary);
  for (const auto& l : lines) f << l << "\r\n";
}

class DriverFreeCooling : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(Driver())) GTEST_SKIP() << "driver not built";
    dir_ = fs::current_path() / "driver_freecooling";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Heat put into the boreholes over the year of a project that cools 2 kW
  // freely every hour, kWh, from the effective power of the output's rows.
  double Eintrag(const char* returnTemperature) {
    EXPECT_EQ(Fahre(dir_, ""), 0) << Slurp(dir_ / "err.txt");
    const fs::path p = dir_ / "projekt.txt";
    fs::rename(dir_ / "Ausgabe.qeb", p);
    Set(p, "stationaer", "FALSE");
    Set(p, "readfile", "FALSE");
    Set(p, "LastYear", "1");
    Set(p, "Sondenlaenge", " 1.50000000000000E+0002");
    Set(p, "Leistung", "TRUE");
    Set(p, "QSource", "-2.00000000000000E+0000");
    Set(p, "Massenstrom", " 3.00000000000000E-0001");
    Set(p, "Auslegungsmassenstrom", " 3.00000000000000E-0001");
    Set(p, "Freecooling", "TRUE");
    Set(p, "TSink3", returnTemperature);
    EXPECT_EQ(Fahre(dir_, "projekt.txt ergebnis.txt"), 0) << Slurp(dir_ / "err.txt");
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
