#pragma once
// Expected trace lines of the display routines, written with UTF-8 text and plain numbers.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/display/display.h"
#include "screen/cp932.h"
#include "tests/support/drill_fixture.h"

namespace displaytest {

inline std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// SYMBOL at size 1 x 1.
inline std::string Text(float x, float y, int colour, const std::string& utf8) {
  return "TEXT\t" + Num(x) + "\t" + Num(y) + "\t1\t1\t" + std::to_string(colour) + "\t" + utf8;
}

// A plain line (LINE mode 0).
inline std::string Line(float x1, float y1, float x2, float y2, int colour) {
  return "LINE\t" + Num(x1) + "\t" + Num(y1) + "\t" + Num(x2) + "\t" + Num(y2) + "\t" +
         std::to_string(colour) + "\t0\t-1\t0";
}

inline std::string Poly(int colour, int fill, std::initializer_list<std::pair<float, float>> pts) {
  std::string out = "POLY\t" + std::to_string(colour) + "\t" + std::to_string(fill);
  for (const auto& [x, y] : pts) out += "\t" + Num(x) + "\t" + Num(y);
  return out;
}

// The small and tall root signs in the cell at (x, y).
inline std::string SmallSign(float x, float y, int colour) {
  return Poly(colour, -1, {{x, y + 12}, {x + 2, y + 8}, {x + 6, y + 16}, {x + 11, y - 5}, {x + 16, y - 5}});
}
inline std::string TallSign(float x, float y, int colour) {
  return Poly(colour, -1, {{x, y + 20}, {x + 2, y + 16}, {x + 6, y + 28}, {x + 11, y - 16}, {x + 16, y - 16}});
}

inline std::string Circle(float cx, float cy, float r, int colour, float aspect, int fill) {
  return "CIRCLE\t" + Num(cx) + "\t" + Num(cy) + "\t" + Num(r) + "\t" + std::to_string(colour) +
         "\t" + Num(aspect) + "\t0\t1\t" + std::to_string(fill);
}

inline std::string Box(float x1, float y1, float x2, float y2, int colour, int fill) {
  return "LINE\t" + Num(x1) + "\t" + Num(y1) + "\t" + Num(x2) + "\t" + Num(y2) + "\t" +
         std::to_string(colour) + "\t2\t" + std::to_string(fill) + "\t0";
}

// Fixture with a pen and colour set, drawing in colour 7 unless a test says otherwise.
struct DisplayFixture : drilltest::DrillFixture {
  DisplayFixture() { d.CCC1 = 7; }

  // Draws an expression (UTF-8) at (x, y); returns the trace it made.
  std::vector<std::string> Expression(const std::string& utf8, float x, float y) {
    TakeTrace();
    d.AA_s = scr::ToCp932(utf8);
    d.X = x;
    d.Y = y;
    drill::DrawExpression(d);
    return TakeTrace();
  }
  std::vector<std::string> PlainText(const std::string& utf8, float x, float y) {
    TakeTrace();
    d.A_s = scr::ToCp932(utf8);
    d.X = x;
    d.Y = y;
    drill::DrawPlainText(d);
    return TakeTrace();
  }
  std::vector<std::string> Fraction(const std::string& utf8, float x, float y) {
    TakeTrace();
    d.A_s = scr::ToCp932(utf8);
    d.X = x;
    d.Y = y;
    drill::DrawFraction(d);
    return TakeTrace();
  }
};

inline bool Has(const std::vector<std::string>& trace, const std::string& line) {
  for (const auto& l : trace)
    if (l == line) return true;
  return false;
}

inline std::string Joined(const std::vector<std::string>& trace) {
  std::string out;
  for (const auto& l : trace) out += l + "\n";
  return out;
}

// Only the lines of one kind ("TEXT", "LINE", "POLY", "CIRCLE").
inline std::vector<std::string> Only(const std::vector<std::string>& trace, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& l : trace)
    if (l.rfind(kind + "\t", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace displaytest
