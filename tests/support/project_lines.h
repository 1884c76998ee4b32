// A project file as lines, for the tests that damage a saved copy, write it
// back and compare it with another, and the measured values that such a
// project reads in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "calc/TextIO.h"
#include "tests/support/files.h"

namespace qeb {

// The lines of a file without their line ends.
inline std::vector<std::string> Zeilen(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::vector<std::string> z;
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    z.push_back(l);
  }
  return z;
}

// The lines written back, each with CR LF.
inline void Schreiben(const std::string& datei, const std::vector<std::string>& zeilen) {
  std::ofstream out(datei, std::ios::binary | std::ios::trunc);
  for (const std::string& z : zeilen) out << z << "\r\n";
}

// The line with field `k` (from 0) replaced.
inline std::string Feld(const std::string& zeile, size_t k, const std::string& wert) {
  std::vector<std::string> f = SplitTabs(zeile);
  f.at(k) = wert;
  std::string z;
  for (size_t i = 0; i < f.size(); ++i) z += (i ? "\t" : "") + f[i];
  return z;
}

// Index (from 0) of the stored row of hour `h`: behind the 1001-line header,
// the first row whose step column reads h.
inline size_t Stunde(const std::vector<std::string>& z, int h) {
  for (size_t i = 1001; i < z.size(); ++i)
    if (SplitTabs(z[i]).at(0) == std::to_string(h)) return i;
  ADD_FAILURE() << "no row of hour " << h;
  return 0;
}

// A measurement as "Messwerte einlesen" takes it: 1001 lines before the rows,
// then step, flow, sink temperature and heat flow of every hour.
inline std::string Messwerte(const std::string& datei, const char* fluss = "0.558", const char* tsink = "4.75") {
  std::string s;
  for (int i = 1; i <= 1001; ++i) s += "Kopf\r\n";
  for (int h = 1; h <= 8760; ++h)
    s += std::to_string(h) + "\t" + fluss + "\t" + tsink + "\t" + std::to_string(6 + h % 7) + ".25\r\n";
  std::ofstream(datei, std::ios::binary) << s;
  return datei;
}

}  // namespace qeb
