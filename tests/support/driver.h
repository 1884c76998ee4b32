// The command-line driver as the tests run it: built beside the test
// binary's directory (build/<x>/tests/calc_tests and build/<x>/qebcalc), run
// in a folder of its own, its project files edited by key.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qeb {

inline std::filesystem::path DriverPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "qebcalc";
}

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Exit status, standard and error output of the driver run in `dir`.
inline Result RunDriver(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  std::string cmd = "cd '" + dir.string() + "' && '" + DriverPath().string() + "'";
  for (const auto& a : args) cmd += " '" + a + "'";
  cmd += " >stdout.txt 2>stderr.txt";
  Result r;
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = Slurp(dir / "stdout.txt");
  r.err = Slurp(dir / "stderr.txt");
  return r;
}

// The lines of a text without their line ends (LF or CR LF).
inline std::vector<std::string> Lines(const std::string& text) {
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
  if (!cur.empty()) v.push_back(cur);
  return v;
}

// Sets the value of every project-file line whose key is `key` (a few keys
// stand on two lines).
inline void SetProjectValue(const std::filesystem::path& file, const std::string& key, const std::string& value) {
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

}  // namespace qeb
