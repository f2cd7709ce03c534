// Construction lines cut to the frame: the clip's ends for lines through two points, parallels
// and perpendiculars, the upright and level cases, and the circle through two points.
#include <gtest/gtest.h>

#include "tests/figures/geometry_fixture.h"

namespace {

using figuretest::Arcs;
using figuretest::GeometryFixture;
using figuretest::Line;
using figuretest::SetPoints;

constexpr float kUnset = -7;  // a value the upright and level cases leave alone

// routine is the drawing call under test. a/b are only checked when general is true.
struct FrameLine {
  const char* what;
  void (*routine)(drill::Drill&);
  float ax, ay, bx, by, cx, cy;
  float x1, y1, x2, y2;  // the ends drawn
  bool general;          // slope and intercept set
  float a = 0, b = 0;
};

// The frame runs from 800 to 1184 across and from 144 to 528 down. A line through (900, 300) and
// (1000, 400) has y = x - 600. It crosses x = 800 at y 200 and y = 528 at x 1128, and those two
// crossings inside the frame become its ends. The "above the frame" line lies above y 144 across
// the whole width, so both ends land on its crossing with y = 144, at x 1504.
const FrameLine kLines[] = {
    {"through AB", drill::DrawLineThroughPoints, 900, 300, 1000, 400, 0, 0, 800, 200, 1128, 528, true, 1, -600},
    {"parallel", drill::DrawParallelLine, 900, 300, 1000, 400, 900, 200, 844, 144, 1184, 484, true, 1, -700},
    // Both ends meet the tests with equality: the line runs corner to corner.
    {"perpendicular", drill::DrawPerpendicularLine, 900, 300, 1000, 400, 992, 336, 800, 528, 1184, 144, true, -1, 1328},
    {"perpendicular, top and bottom", drill::DrawPerpendicularLine, 900, 300, 1000, 350, 950, 325, 848.5f, 528,
     1040.5f, 144, true, -2, 2225},
    {"above the frame: one point", drill::DrawLineThroughPoints, 800, 100, 1184, 124, 0, 0, 1504, 144, 1504, 144,
     true, 0.0625f, 50},
    {"upright AB, parallel outside", drill::DrawParallelLine, 900, 300, 900, 400, 700, 200, 700, 144, 700, 528, false},
    {"upright AB, perpendicular", drill::DrawPerpendicularLine, 900, 300, 900, 400, 700, 200, 800, 200, 1184, 200, false},
    {"level AB", drill::DrawLineThroughPoints, 0, 250, 20, 250, 0, 0, 800, 250, 1184, 250, false},
    {"level AB, perpendicular", drill::DrawPerpendicularLine, 0, 250, 20, 250, 950, 1, 950, 144, 950, 528, false},
    {"A equal to B", drill::DrawLineThroughPoints, 900, 300, 900, 300, 5, 6, 900, 144, 900, 528, false},
    {"A equal to B, parallel", drill::DrawParallelLine, 900, 300, 900, 300, 5, 6, 5, 144, 5, 528, false},
    {"A equal to B, perpendicular", drill::DrawPerpendicularLine, 900, 300, 900, 300, 5, 6, 800, 6, 1184, 6, false},
};

// Each routine draws exactly one line in colour 14 and leaves its ends in AX1..BY1. The upright,
// level and single-point cases set neither the slope nor the crossings.
TEST(ConstructionLines, EachLineIsCutToTheFrameByOneRule) {
  for (const FrameLine& c : kLines) {
    SCOPED_TRACE(c.what);
    GeometryFixture f;
    SetPoints(f.d, {c.ax, c.ay, c.bx, c.by, c.cx, c.cy});
    f.d.A = f.d.B = f.d.X1 = f.d.X2 = f.d.Y1 = f.d.Y2 = kUnset;
    c.routine(f.d);
    EXPECT_EQ(f.trace, (std::vector<std::string>{Line(c.x1, c.y1, c.x2, c.y2, 14)}));
    EXPECT_EQ(f.d.AX1, c.x1);
    EXPECT_EQ(f.d.AY1, c.y1);
    EXPECT_EQ(f.d.BX1, c.x2);
    EXPECT_EQ(f.d.BY1, c.y2);
    if (c.general) {
      EXPECT_EQ(f.d.A, c.a);
      EXPECT_EQ(f.d.B, c.b);
    } else {
      for (float kept : {f.d.A, f.d.B, f.d.X1, f.d.X2, f.d.Y1, f.d.Y2}) EXPECT_EQ(kept, kUnset);
    }
  }
}

// These are the crossings of y = x - 600 with the four frame edges, from which the clip chooses
// its two ends.
TEST(ConstructionLines, TheClipLeavesTheLinesCrossingsWithTheFramesEdges) {
  GeometryFixture f;
  SetPoints(f.d, {900, 300, 1000, 400});
  drill::DrawLineThroughPoints(f.d);
  EXPECT_EQ(f.d.Y1, 200);
  EXPECT_EQ(f.d.Y2, 584);
  EXPECT_EQ(f.d.X1, 744);
  EXPECT_EQ(f.d.X2, 1128);
}

// After the grid is drawn the frame becomes the grid square, 640 to 960 across and 180 to 500
// down. The grid's own drawing is taken off the trace first. y = x - 400 then runs from (640, 240)
// to (900, 500).
TEST(ConstructionLines, TheGridFrameCutsTheLinesOnceTheGridIsDrawnLast) {
  GeometryFixture f;
  drill::DrawCoordGrid(f.d);
  f.TakeTrace();
  SetPoints(f.d, {700, 300, 800, 400});
  drill::DrawLineThroughPoints(f.d);
  EXPECT_EQ(f.trace, (std::vector<std::string>{Line(640, 240, 900, 500, 14)}));
}

// A and B give U, V = (100, 0) and R 100, and the centre lies DD away from the midpoint (950, 300)
// along the bisector. In every case RR = sqrt(DD^2 + (R/2)^2); for DD 50 that is sqrt(2500 + 2500)
// = 70.71.
TEST(ConstructionLines, TheCircleThroughTwoPointsHasItsCentreOnTheirBisector) {
  struct Case {
    float dd, cx, cy, rr;
  } cases[] = {{0, 950, 300, 50}, {50, 950, 250, 70.71068f}, {-50, 950, 350, 70.71068f}};
  for (const Case& c : cases) {
    GeometryFixture f;
    SetPoints(f.d, {900, 300, 1000, 300});
    f.d.DD = c.dd;
    drill::DrawCircleThroughPoints(f.d);
    EXPECT_EQ(f.d.CX, c.cx) << c.dd;
    EXPECT_EQ(f.d.CY, c.cy) << c.dd;
    EXPECT_FLOAT_EQ(f.d.RR, c.rr) << c.dd;
    EXPECT_EQ(f.d.U, 100);
    EXPECT_EQ(f.d.V, 0);
    EXPECT_EQ(f.d.R, 100);
    const auto arcs = Arcs(f.trace);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].x, c.cx);
    EXPECT_EQ(arcs[0].y, c.cy);
    EXPECT_EQ(arcs[0].r, f.d.RR);
    EXPECT_EQ(arcs[0].colour, 14);
    EXPECT_EQ(arcs[0].start, arcs[0].end) << "the whole circle";
    EXPECT_EQ(arcs[0].fill, -1);
  }
}

// With A equal to B there is no direction in which to put the centre: no circle, no failure.
TEST(ConstructionLines, NoCircleStandsOnASinglePoint) {
  GeometryFixture f;
  SetPoints(f.d, {900, 300, 900, 300});
  f.d.DD = -30;
  f.d.CX = kUnset;
  drill::DrawCircleThroughPoints(f.d);
  EXPECT_TRUE(f.trace.empty());
  EXPECT_EQ(f.d.R, 0);
  EXPECT_EQ(f.d.RR, 30);
  EXPECT_EQ(f.d.CX, kUnset);
}

}  // namespace
