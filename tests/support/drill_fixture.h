#pragma once
// A drill state on the headless screen, as start-up leaves it, with the trace collected.
// Header only: tests/support builds no binary of its own.
#include <string>
#include <vector>

#include "framework/shell/drill.h"
#include "screen/headless_screen.h"

namespace drilltest {

struct DrillFixture {
  scr::HeadlessScreen screen;
  drill::Drill d{screen};
  std::vector<std::string> trace;

  explicit DrillFixture(float saigo = 15) {
    screen.SetTraceSink([this](const std::string& line) { trace.push_back(line); });
    d.SAIGO = saigo;
    d.KAIX = 480;
    d.KAIY = 576;
    drill::DimensionArrays(d);
  }
  // Lines recorded since the last call.
  std::vector<std::string> TakeTrace() {
    std::vector<std::string> out;
    out.swap(trace);
    return out;
  }
  bool Traced(const std::string& line) const {
    for (const auto& l : trace)
      if (l == line) return true;
    return false;
  }
};

}  // namespace drilltest
