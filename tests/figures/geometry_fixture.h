#pragma once
// The geometry routines' trace read back as numbers: lines, circles and the pens of texts,
// for comparisons within a rounding error. Header only.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/figures/figure_fixture.h"

namespace figuretest {

struct Segment {
  float x1, y1, x2, y2;
  int colour, mode;
};

struct Arc {
  float x, y, r;
  int colour;
  float start, end;
  int fill;
};

struct Pen {
  float x, y;
};

// The fields after the operation's name of each trace line of that kind.
inline std::vector<std::istringstream> Fields(const std::vector<std::string>& trace, const std::string& kind) {
  std::vector<std::istringstream> out;
  for (const std::string& line : trace)
    if (line.rfind(kind + "\t", 0) == 0) out.emplace_back(line.substr(kind.size() + 1));
  return out;
}

inline std::vector<Segment> Segments(const std::vector<std::string>& trace) {
  std::vector<Segment> out;
  for (auto& in : Fields(trace, "LINE")) {
    Segment s{};
    in >> s.x1 >> s.y1 >> s.x2 >> s.y2 >> s.colour >> s.mode;
    out.push_back(s);
  }
  return out;
}

inline std::vector<Arc> Arcs(const std::vector<std::string>& trace) {
  std::vector<Arc> out;
  for (auto& in : Fields(trace, "CIRCLE")) {
    Arc a{};
    float aspect;
    in >> a.x >> a.y >> a.r >> a.colour >> aspect >> a.start >> a.end >> a.fill;
    out.push_back(a);
  }
  return out;
}

// Where each character cell of text was drawn.
inline std::vector<Pen> Pens(const std::vector<std::string>& trace) {
  std::vector<Pen> out;
  for (auto& in : Fields(trace, "TEXT")) {
    Pen p{};
    in >> p.x >> p.y;
    out.push_back(p);
  }
  return out;
}

// Within a thousandth of a pixel: PI is 3.14159 beside the true pi of the sine and cosine.
constexpr float kNear = 1e-3f;

inline void ExpectPoint(float x, float y, float want_x, float want_y, float near = kNear) {
  EXPECT_NEAR(x, want_x, near);
  EXPECT_NEAR(y, want_y, near);
}

inline void ExpectSegment(const Segment& s, float x1, float y1, float x2, float y2, float near = kNear) {
  ExpectPoint(s.x1, s.y1, x1, y1, near);
  ExpectPoint(s.x2, s.y2, x2, y2, near);
}

// Points A, B, C and D of a construction, as many coordinates as given, in that order.
inline void SetPoints(drill::Drill& d, std::initializer_list<float> xy) {
  float* members[] = {&d.AX, &d.AY, &d.BX, &d.BY, &d.CX, &d.CY, &d.DX, &d.DY};
  size_t i = 0;
  for (float v : xy) *members[i++] = v;
}

// An angle: its vertex, then a point on each ray.
inline void SetAngle(drill::Drill& d, float x0, float y0, float x1, float y1, float x2, float y2) {
  d.ZX0 = x0;
  d.ZY0 = y0;
  d.ZX1 = x1;
  d.ZY1 = y1;
  d.ZX2 = x2;
  d.ZY2 = y2;
}

// The geometry frame drawn in colour 14 and its trace dropped.
struct GeometryFixture : FigureFixture {
  GeometryFixture() {
    d.CCC2 = 14;
    drill::DrawGeometryFrame(d);
    TakeTrace();
  }
};

}  // namespace figuretest
