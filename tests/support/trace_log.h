#pragma once
// The trace lines a screen records, kept for a test to read. Header only.
#include <string>
#include <vector>

#include "screen/screen.h"

namespace drilltest {

struct TraceLog {
  std::vector<std::string> trace;

  void Attach(scr::Screen& screen) {
    screen.SetTraceSink([this](const std::string& line) { trace.push_back(line); });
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
