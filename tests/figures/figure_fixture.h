#pragma once
// A drill state on the headless screen for the figure routines, with the trace read back
// as discs, lines and texts. Header only.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/figures/figures.h"
#include "screen/errors.h"
#include "screen/trace_text.h"
#include "tests/support/drill_fixture.h"

namespace figuretest {

// A filled disc as the trace records it (CIRCLE with its fill in its own colour).
struct Disc {
  float x, y, r;
  int colour;
  bool operator==(const Disc&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Disc& c) {
  return os << "disc(" << c.x << ", " << c.y << ", r " << c.r << ", colour " << c.colour << ")";
}

// The filled discs among trace lines, in drawing order.
inline std::vector<Disc> Discs(const std::vector<std::string>& trace) {
  std::vector<Disc> out;
  for (const std::string& line : trace) {
    if (line.rfind("CIRCLE\t", 0) != 0) continue;
    std::istringstream in(line.substr(7));
    Disc c{};
    float aspect, start, end;
    int fill;
    in >> c.x >> c.y >> c.r >> c.colour >> aspect >> start >> end >> fill;
    if (fill == c.colour) out.push_back(c);
  }
  return out;
}

inline std::string Line(float x1, float y1, float x2, float y2, int colour, int style = 0) {
  return scr::TraceLine("LINE").Num(x1).Num(y1).Num(x2).Num(y2).Int(colour).Int(0).Int(-1).Int(style).str();
}

// One character cell of text at (x, y), as a UTF-8 character.
inline std::string Text(float x, float y, int colour, std::string_view utf8) {
  return "TEXT\t" + scr::TraceNumber(x) + "\t" + scr::TraceNumber(y) + "\t1\t1\t" +
         std::to_string(colour) + "\t" + std::string(utf8);
}

inline std::vector<std::string> Only(const std::vector<std::string>& trace, std::string_view kind) {
  std::vector<std::string> out;
  for (const std::string& line : trace)
    if (line.rfind(std::string(kind) + "\t", 0) == 0) out.push_back(line);
  return out;
}

inline size_t IndexOf(const std::vector<std::string>& trace, const std::string& line) {
  for (size_t i = 0; i < trace.size(); ++i)
    if (trace[i] == line) return i;
  return trace.size();
}

struct FigureFixture : drilltest::DrillFixture {
  // Runs a routine that reads keys on `keys`: true when it returned, false when it was still
  // polling once they were used up.
  bool RunOnKeys(void (*routine)(drill::Drill&), std::string_view keys) {
    screen.AddKeys(keys);
    try {
      routine(d);
      return true;
    } catch (const scr::ScriptExhausted&) {
      return false;
    }
  }
};

}  // namespace figuretest
