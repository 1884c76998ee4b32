// The command-line driver run on a project that takes its loads from its own
// hourly rows: a copy whose rows are out of order, hold an empty cell or hold
// a value no plant has is refused with its file, line and column, the driver
// exits non-zero and leaves no output; it never runs on rows one hour late
// or one column left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "tests/support/driver.h"
#include "tests/support/project_lines.h"

namespace qeb {
namespace {

namespace fs = std::filesystem;

// Sets the value of every header line whose key is `key`.
void Setzen(std::vector<std::string>& zeilen, const std::string& key, const std::string& wert) {
  bool found = false;
  for (size_t i = 0; i < 1001 && i < zeilen.size(); ++i) {
    std::string& l = zeilen[i];
    const auto tab = l.rfind('\t');
    if (tab == std::string::npos || l.substr(tab + 1) != key) continue;
    l = wert + l.substr(l.find('\t'));
    found = true;
  }
  ASSERT_TRUE(found) << key;
}

TEST(DriverLoadRows, DamagedRowsAreRefusedWithLineAndColumn) {
  if (!fs::exists(DriverPath())) GTEST_SKIP() << "driver not built: " << DriverPath();
  const fs::path dir = fs::current_path() / "driver_lastzeilen";
  fs::remove_all(dir);
  fs::create_directories(dir);
  Result r = RunDriver(dir, {});
  ASSERT_EQ(r.status, 0) << r.err;

  // The defaults' output as a project whose run takes its loads from its
  // rows: rows 0..8760, and a heat load that changes every hour of the day.
  std::vector<std::string> gut = Zeilen(dir / "Ausgabe.qeb");
  ASSERT_EQ(gut.size(), 1001u + 8761u);
  Setzen(gut, "readfile", "TRUE");
  Setzen(gut, "Lasteinlesen", "TRUE");
  Setzen(gut, "LastYear", "1");
  auto q = [](int h) { return 0.5 + 0.05 * (h % 24); };
  for (int h = 0; h <= 8760; ++h) {
    std::string& z = gut[1001 + static_cast<size_t>(h)];
    ASSERT_EQ(SplitTabs(z).at(0), std::to_string(h));
    z = Feld(z, 3, FormatFixed(q(h), 0, 3));
  }
  Schreiben(dir / "p.txt", gut);

  // Hour h of the run takes the load of row h: the output's row of hour h
  // (behind its header and start row) holds it.
  auto verschoben = [&](const fs::path& aus) {
    const auto z = Zeilen(aus);
    int n = 0;
    for (int h = 1; h <= 8760; ++h) {
      const size_t i = 1001 + static_cast<size_t>(h);
      if (i >= z.size() || SplitTabs(z[i]).size() < 4 || std::fabs(*ParseReal(SplitTabs(z[i])[3]) - q(h)) > 1e-6) ++n;
    }
    return n;
  };
  r = RunDriver(dir, {"p.txt", "aus.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(verschoben(dir / "aus.txt"), 0);

  const int h = 1008;
  const size_t hz = 1001 + h;
  const int zeile = static_cast<int>(hz) + 1;
  struct Schaden {
    std::string name;
    int zeile, spalte;
    std::vector<std::string> zeilen;
  };
  std::vector<Schaden> s;
  auto kopie = [&](const std::string& name, int z, int spalte, auto&& aendern) {
    std::vector<std::string> k = gut;
    aendern(k);
    s.push_back({name, z, spalte, k});
  };
  kopie("schritt_1009", zeile, 1, [&](auto& z) { z[hz] = Feld(z[hz], 0, "1009"); });
  kopie("schritt_1008.0", zeile, 1, [&](auto& z) { z[hz] = Feld(z[hz], 0, "1008.0"); });
  kopie("zeile_doppelt", zeile, 1, [&](auto& z) { z.insert(z.begin() + hz, z[hz - 1]); });
  kopie("zeile_fehlt", zeile - 1, 1, [&](auto& z) { z.erase(z.begin() + hz - 1); });
  kopie("erste_zeile_fehlt", 1002, 1, [&](auto& z) { z.erase(z.begin() + 1001, z.begin() + 1003); });
  kopie("leere_zelle", zeile, 2, [&](auto& z) { z[hz] = Feld(z[hz], 1, ""); });
  kopie("q_1e308", zeile, 4, [&](auto& z) { z[hz] = Feld(z[hz], 3, "1e308"); });
  kopie("m_minus_5", zeile, 2, [&](auto& z) { z[hz] = Feld(z[hz], 1, "-5"); });
  kopie("tsink_1e308", zeile, 3, [&](auto& z) { z[hz] = Feld(z[hz], 2, "1e308"); });
  for (const Schaden& sch : s) {
    SCOPED_TRACE(sch.name);
    const std::string name = "p_" + sch.name + ".txt", aus = "aus_" + sch.name + ".txt";
    Schreiben(dir / name, sch.zeilen);
    r = RunDriver(dir, {name, aus});
    const int status = r.status;
    const std::string& err = r.err;
    const int falsch = fs::exists(dir / aus) ? verschoben(dir / aus) : -1;
    std::cout << "[" << sch.name << "] exit " << status << ", hours on another row's load: " << falsch << "; "
              << err;
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(fs::exists(dir / aus));
    EXPECT_NE(err.find(name), std::string::npos) << err;
    EXPECT_NE(err.find("line " + std::to_string(sch.zeile)), std::string::npos) << err;
    EXPECT_NE(err.find("column " + std::to_string(sch.spalte)), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace qeb
