// A response test as a logger writes it, for the tests that read one through
// the window.
#pragma once

#include <cmath>
#include <string>

#include "calc/TextIO.h"
#include "input/QEBInput_trt.h"

namespace qeb {

// Records every 10 minutes over 96 hours from 28.2.2011 16:28 in the
// semicolon layout (T2;T1;P in W;...;date;time, a spare line after each):
// 6 kW for 72 hours, mean fluid temperature 11 + 1.90986 ln t (2.5 W/mK in
// 100 m by the line source), then the recovery. Another conductivity gives
// the slope 6000 / (4 pi 100 m lambda).
inline std::string SynthetischerTest(double lambda = 2.5) {
  const double k = lambda == 2.5 ? 1.90986 : 6000.0 / (4.0 * 3.14159265358979 * 100.0 * lambda);
  auto tm = [k](double t) {
    if (t <= 0) return 11.0;
    if (t <= 72) return 11.0 + k * std::log(t);
    return 11.0 + k * (std::log(t) - std::log(t - 72));
  };
  const double start = *DatumZeitLesen("28/2/2011 16:28");
  std::string s = "T2;T1;P;a;b;c;Datum;Zeit\r\n";
  for (int i = 0; i <= 96 * 6; ++i) {
    const double t = i / 6.0;
    const double p = t <= 72 ? 6.0 : 0.0;
    const double dt = p > 0 ? -5.0 : 0.0;
    std::string d = DatumZeitText(start + t / 24.0);
    for (char& c : d)
      if (c == '/') c = '.';
    const size_t b = d.find(' ');
    s += FormatFixed(tm(t) + dt / 2, 0, 4) + ";" + FormatFixed(tm(t) - dt / 2, 0, 4) + ";" + FormatFixed(p * 1000, 0, 1) +
         ";0;0;0;" + d.substr(0, b) + ";" + d.substr(b + 1) + ":00\r\n";
    s += "xx;yy\r\n";
  }
  return s;
}

}  // namespace qeb
