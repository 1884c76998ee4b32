// A calculation as the run driver takes it, for the module's tests: the
// defaults with nothing read or written beside the run, and the road of
// steps from the start to the finish.
#pragma once

#include <functional>

#include "calc/QEBMOD.h"

namespace qeb {

// The defaults, transient, one year, with no seasons, cellar, pressure drop,
// start-up or ground files: only what a test sets on top of them runs.
inline void QuietRunDefaults() {
  SetDefaults();
  readfile = false;
  writefile = false;
  stationaer = false;
  Jahreszeiten = false;
  Kellerflaeche = 0.0;
  Druck = false;
  AnfahrfileSchreiben = false;
  TEarth = false;
  LastYear = 1;
}

// Start, every step of every year, finish; `beforeStep` and `afterStep`
// see the counters around each step.
inline void RunAsTheDriverDoes(const std::function<void()>& beforeStep = nullptr,
                               const std::function<void()>& afterStep = nullptr) {
  Simulate(-1);
  Schrittzaehler = 0;
  Jahr = 1;
  while (Jahr <= LastYear) {
    Vorlauf = Jahr < LastYear;
    ++Schrittzaehler;
    if (beforeStep) beforeStep();
    int code = 0;
    Simulate(code);
    if (afterStep) afterStep();
  }
  Simulate(-4);
}

}  // namespace qeb
