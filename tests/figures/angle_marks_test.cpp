// Direction angles and the angle marks: the angle of a ray, the right-angle mark on upright,
// level and sloping lines, arcs and sectors between two rays, and the dotted arch.
#include <gtest/gtest.h>

#include "tests/figures/geometry_fixture.h"

namespace {

using figuretest::Arc;
using figuretest::Arcs;
using figuretest::Disc;
using figuretest::Discs;
using figuretest::ExpectPoint;
using figuretest::ExpectSegment;
using figuretest::FigureFixture;
using figuretest::Segments;
using figuretest::SetAngle;
using figuretest::SetPoints;

// This is a marker written into members before a call, so that a test can show the routine left
// those members unwritten.
constexpr float kUnset = -7;

// With the fixture's start point at the origin, screen y grows downward, so (0, -10) lies at 90
// degrees. Equal points give PI. Results just below 0 or just above 2 PI are left as they are and
// are not folded into that range.
TEST(AngleMarks, TheDirectionAngleRunsCounterClockwiseFromTheRightAsTheScreenShowsIt) {
  struct Case {
    float x, y, radians, degrees;
  } cases[] = {
      {10, 0, 0, 0},
      {0, -10, 1.570795f, 90},
      {-10, 0, 3.14159f, 180},
      {0, 10, 4.712385f, 270},
      {10, -10, 0.785397f, 44.99996f},
      {-10, 10, 3.926987f, 224.99995f},
      {0, 0, 3.14159f, 180},              // equal points
      {100, -0.0001f, -0.0000003f, 0},    // a hair above the right: just below 0
      {100, 0.0001f, 6.2831807f, 360},    // a hair below: just above 2 PI, not folded
  };
  for (const Case& c : cases) {
    FigureFixture f;
    f.d.ZX1 = c.x;
    f.d.ZY1 = c.y;
    drill::VectorAngle(f.d);
    // PI is set to the five-digit value 3.14159, which is why 90 degrees shows as 1.570795 and not
    // as pi/2.
    EXPECT_EQ(f.d.PI, 3.14159f);
    EXPECT_NEAR(f.d.HHP, c.radians, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(f.d.HH, c.degrees, 1e-4) << c.x << "," << c.y;
  }
  // These are checked apart from the table because its 1e-5 tolerance cannot tell which side of 0
  // or 2 PI the result falls on.
  FigureFixture f;
  f.d.ZX1 = 100;
  f.d.ZY1 = -0.0001f;
  drill::VectorAngle(f.d);
  EXPECT_LT(f.d.HHP, 0);
  f.d.ZY1 = 0.0001f;
  drill::VectorAngle(f.d);
  EXPECT_GT(f.d.HHP, 2 * f.d.PI);
}

// A-B is the line and C is the point whose perpendicular is marked. a1..c1 are the mark's three
// corners, with b1 as the corner away from the line.
struct RightAngle {
  const char* what;
  float ax, ay, bx, by, cx, cy, iti;
  float a1x, a1y, b1x, b1y, c1x, c1y;
  bool at_foot;  // the sloping path: a disc on the foot (200, 200) unless stated
  float ex = 200, ey = 200;
};

// The upright line x = 100 has its foot at (100, 150), and with ITI 1 the mark's square of side 10
// lies above and to the right. The sloping line y = -x + 400 meets its perpendicular from (100,
// 100) at (200, 200). There the corners lie 10 along each 45-degree direction, and the far corner
// lies 14.14 out. An ITI of 0 is treated as 4.
const RightAngle kRightAngles[] = {
    {"upright", 100, 100, 100, 300, 200, 150, 1, 100, 140, 110, 140, 110, 150, false},
    {"upright, ITI 0 as 4", 100, 100, 100, 300, 200, 150, 0, 100, 160, 110, 160, 110, 150, false},
    {"level", 100, 200, 300, 200, 150, 100, 3, 150, 210, 140, 210, 140, 200, false},
    {"A equal to B: upright", 50, 60, 50, 60, 70, 80, 2, 50, 70, 40, 70, 40, 80, false},
    {"sloping, ITI 1", 100, 300, 300, 100, 100, 100, 1, 207.07f, 192.93f, 200, 185.86f, 192.93f, 192.93f, true},
    {"sloping, ITI 2", 100, 300, 300, 100, 100, 100, 2, 192.93f, 192.93f, 185.86f, 200, 192.93f, 207.07f, true},
    {"sloping, ITI 3", 100, 300, 300, 100, 100, 100, 3, 192.93f, 207.07f, 200, 214.14f, 207.07f, 207.07f, true},
    {"sloping, ITI 4", 100, 300, 300, 100, 100, 100, 4, 207.07f, 207.07f, 214.14f, 200, 207.07f, 192.93f, true},
    {"sloping, ITI 0 as 4", 100, 300, 300, 100, 100, 100, 0, 207.07f, 207.07f, 214.14f, 200, 207.07f, 192.93f, true},
    {"foot on A", 0, 0, 10, 10, -10, 10, 1, 10, 0, 10, -10, 0, -10, true, 0, 0},
};

// The mark is two segments in CCC2. Only the sloping path first draws a disc at the foot and sets
// PI. The upright and level paths leave the kUnset members alone.
TEST(AngleMarks, TheRightAngleMarkStandsAtTheFootInTheQuadrantOfIti) {
  for (const RightAngle& c : kRightAngles) {
    SCOPED_TRACE(c.what);
    FigureFixture f;
    SetPoints(f.d, {c.ax, c.ay, c.bx, c.by, c.cx, c.cy});
    f.d.ITI = c.iti;
    f.d.NAGASA = 10;
    f.d.CCC2 = 13;
    f.d.EX = f.d.AA1 = f.d.HHP = f.d.PI = kUnset;
    drill::DrawRightAngleMark(f.d);
    const auto lines = Segments(f.trace);
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], c.a1x, c.a1y, c.b1x, c.b1y, 0.01f);
    ExpectSegment(lines[1], c.b1x, c.b1y, c.c1x, c.c1y, 0.01f);
    EXPECT_EQ(lines[0].colour, 13);
    ExpectPoint(f.d.AX1, f.d.AY1, c.a1x, c.a1y, 0.01f);
    ExpectPoint(f.d.BX1, f.d.BY1, c.b1x, c.b1y, 0.01f);
    ExpectPoint(f.d.CX1, f.d.CY1, c.c1x, c.c1y, 0.01f);
    if (c.at_foot) {
      EXPECT_EQ(f.trace.front().rfind("CIRCLE", 0), 0u) << "the disc comes first";
      EXPECT_EQ(Discs(f.trace), (std::vector<Disc>{{c.ex, c.ey, 3, 15}}));
      EXPECT_EQ(f.d.PI, 3.14159f);
    } else {
      EXPECT_TRUE(Discs(f.trace).empty());
      for (float kept : {f.d.EX, f.d.AA1, f.d.HHP, f.d.PI}) EXPECT_EQ(kept, kUnset);
    }
  }
}

// After a sloping mark the line forms remain: y = -x + 400 for A-B, y = x for the perpendicular
// through C, and HHP as 225 degrees in radians.
TEST(AngleMarks, TheRightAngleMarkLeavesTheFootAndBothLines) {
  FigureFixture f;
  SetPoints(f.d, {100, 300, 300, 100, 100, 100});
  f.d.ITI = 1;
  f.d.NAGASA = 10;
  drill::DrawRightAngleMark(f.d);
  EXPECT_EQ(f.d.AA1, -1);
  EXPECT_EQ(f.d.BB1, 400);
  EXPECT_EQ(f.d.AA2, 1);
  EXPECT_EQ(f.d.BB2, 0);
  EXPECT_EQ(f.d.EX, 200);
  EXPECT_EQ(f.d.EY, 200);
  EXPECT_NEAR(f.d.HHP, 3.926987f, 1e-5);
  EXPECT_EQ(f.d.ITI1, 1);
  EXPECT_EQ(f.d.ITI2, 1);
}

// An angle at (400, 300) between a ray to the right and a ray upward, NAGASA 20.
struct ArcFixture : FigureFixture {
  // The constructor draws straight away, so each test only reads the trace and the pixels.
  // right_first picks which ray comes first.
  ArcFixture(float honsu, bool right_first = true) {
    if (right_first) SetAngle(d, 400, 300, 500, 300, 400, 200);
    else SetAngle(d, 400, 300, 400, 200, 500, 300);
    d.NAGASA = 20;
    d.HONSU = honsu;
    d.CCC2 = 12;
    d.CCC3 = 11;
    drill::DrawAngleArc(d);
  }
  int At(int x, int y) { return screen.PixelColour(x, y); }
};

// Each arc after the first adds 5 to the radius, so two arcs at NAGASA 20 have radii 20 and 25.
// NAGASA1 is left at the last radius and II at one past the count. Only the quarter between the
// rays is lit: the pixel at 45 degrees up and to the right is lit, and the opposite one is not.
TEST(AngleMarks, ArcsCoverTheAngleSweptCounterClockwiseFromTheFirstRayToTheSecond) {
  ArcFixture f(2);
  EXPECT_EQ(f.d.HH1, 1);
  EXPECT_EQ(f.d.HH2, 0.75f);
  EXPECT_NEAR(f.d.HHP, 1.570795f, 1e-6);
  EXPECT_EQ(f.d.NAGASA1, 25);
  EXPECT_EQ(f.d.II, 3);
  const auto arcs = Arcs(f.trace);
  ASSERT_EQ(arcs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(arcs[i].r, 20 + 5 * i);
    EXPECT_EQ(arcs[i].colour, 11);
    EXPECT_EQ(arcs[i].start, 1);
    EXPECT_EQ(arcs[i].end, 0.75f);
    EXPECT_EQ(arcs[i].fill, -1);
  }
  EXPECT_EQ(f.At(414, 286), 11) << "radius 20, 45 degrees up right";
  EXPECT_EQ(f.At(386, 314), 0) << "radius 20, 45 degrees down left";

  // Swapping the rays sweeps the other three quarters, so the two test pixels change places.
  ArcFixture reversed(1, false);  // from the upward ray to the rightward one: three quarters
  EXPECT_EQ(reversed.d.HH1, 0.75f);
  EXPECT_EQ(reversed.d.HH2, 1);
  EXPECT_EQ(reversed.At(414, 286), 0);
  EXPECT_EQ(reversed.At(386, 314), 11);
}

// The arc count is the whole part of HONSU, with a minimum of 1. A HONSU above 6, such as 6.5 or
// 7, draws one arc and resets HONSU to 1. A HONSU of zero or less draws one sector instead,
// outlined in CCC2 and filled with CCC3.
TEST(AngleMarks, TheArcCountIsTheWholePartAndACountOfZeroOrLessAsksForTheSector) {
  struct Case {
    float honsu;
    size_t arcs;
    float honsu_after;
  } cases[] = {{3.7f, 3, 3.7f}, {0.5f, 1, 0.5f}, {6, 6, 6}, {6.5f, 1, 1}, {7, 1, 1}};
  for (const Case& c : cases) {
    ArcFixture f(c.honsu);
    const auto arcs = Arcs(f.trace);
    ASSERT_EQ(arcs.size(), c.arcs) << c.honsu;
    EXPECT_EQ(arcs.back().r, 20 + 5 * (c.arcs - 1));
    EXPECT_EQ(f.d.HONSU, c.honsu_after);
  }
  for (float honsu : {0.0f, -2.0f}) {
    ArcFixture f(honsu);
    f.d.II = kUnset;
    const auto arcs = Arcs(f.trace);
    ASSERT_EQ(arcs.size(), 1u);
    const Arc& sector = arcs[0];
    EXPECT_EQ(sector.r, 20);
    EXPECT_EQ(sector.colour, 12) << "outlined in CCC2";
    EXPECT_EQ(sector.fill, 11) << "filled with CCC3";
    EXPECT_EQ(sector.start, 1);
    EXPECT_EQ(sector.end, 0.75f);
    EXPECT_EQ(f.At(408, 292), 11);
    EXPECT_EQ(f.At(392, 308), 0);
  }
}

// A ray point that lies on the vertex gives HH1 0.5, the value a leftward ray gives.
TEST(AngleMarks, ARayPointOnTheVertexCountsAsLeftward) {
  FigureFixture f;
  SetAngle(f.d, 400, 300, 400, 300, 500, 300);
  f.d.NAGASA = 20;
  f.d.HONSU = 1;
  drill::DrawAngleArc(f.d);
  EXPECT_EQ(f.d.HH1, 0.5f);
}

// Dots of the arch over (100, 200)-(ZX1, ZY1), 32 px high, every HABA degrees.
std::vector<Disc> Arch(FigureFixture& f, float zx1, float zy1, float houkou, float haba) {
  // P0 is fixed at (100, 200). The arch's half-width RR is half the length of P0-P1, and TAKASA 2
  // sets its height.
  f.d.ZX0 = 100;
  f.d.ZY0 = 200;
  f.d.ZX1 = zx1;
  f.d.ZY1 = zy1;
  f.d.TAKASA = 2;
  f.d.HOUKOU = houkou;
  f.d.HABA = haba;
  f.d.CCC2 = 10;
  drill::DrawDottedArch(f.d);
  return Discs(f.trace);
}

// A 200-pixel level segment gives RR 100 and a parameter from D1 0 to D2 180. In steps of 10 that
// gives 19 dots, and the tenth dot sits at parameter 90, the top of the arch. HOUKOU 0 puts the
// arch on the left of the way from P0 to P1, and 1 puts it on the right.
TEST(AngleMarks, TheDottedArchRunsOverTheSideThatHoukouPicks) {
  struct Case {
    float zx1, zy1, houkou;
    float first_x, first_y, top_x, top_y, last_x, last_y;
  } cases[] = {
      {300, 200, 0, 300, 200, 200, 168, 100, 200},  // left of the way from P0 to P1: above
      {300, 200, 1, 100, 200, 200, 232, 300, 200},  // right of it: below
      {100, 0, 0, 100, 0, 68, 100, 100, 200},       // upward segment: the arch on its left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zx1 << "," << c.zy1 << " HOUKOU " << c.houkou);
    FigureFixture f;
    const auto dots = Arch(f, c.zx1, c.zy1, c.houkou, 10);
    ASSERT_EQ(dots.size(), 19u);
    ExpectPoint(dots.front().x, dots.front().y, c.first_x, c.first_y);
    ExpectPoint(dots[9].x, dots[9].y, c.top_x, c.top_y);
    ExpectPoint(dots.back().x, dots.back().y, c.last_x, c.last_y);
    EXPECT_EQ(dots[9].r, 0.5f);
    EXPECT_EQ(dots[9].colour, 10);
  }
  FigureFixture f;
  Arch(f, 300, 200, 0, 10);
  // II ends at 190, the first parameter past 180.
  ExpectPoint(f.d.ZX1, f.d.ZY1, 100, 200);  // the last unrotated point, not P1
  EXPECT_EQ(f.d.RR, 100);
  EXPECT_EQ(f.d.D1, 0);
  EXPECT_EQ(f.d.D2, 180);
  EXPECT_EQ(f.d.II, 190);
}

// The parameter ends once it passes the last value; a step that cannot move it (0, a
// negative one, or 1E-6 at 180, which single precision rounds away) draws one dot.
TEST(AngleMarks, TheArchsStepSetsItsDotsAndAStepThatCannotMoveStopsAtOne) {
  // With HABA 7 the parameters run 0, 7, ..., 175, which is 175 / 7 + 1 = 26 dots.
  struct Case {
    float houkou, haba;
    size_t dots;
  } cases[] = {{0, 7, 26}, {0, -5, 1}, {1, -5, 1}, {0, 0, 1}, {1, 1e-6f, 1}};
  for (const Case& c : cases) {
    FigureFixture f;
    EXPECT_EQ(Arch(f, 300, 200, c.houkou, c.haba).size(), c.dots) << c.haba;
  }
  FigureFixture f;
  Arch(f, 300, 200, 0, 7);
  // The last dot at parameter 175: its unrotated point is (200 + 100 cos 175, 200 - 32 sin 175).
  ExpectPoint(f.d.ZX1, f.d.ZY1, 100.3805f, 197.2110f);
}

// When P1 equals P0, RR is 0 and no dot is drawn.
TEST(AngleMarks, NoArchStandsOnASinglePoint) {
  FigureFixture f;
  EXPECT_TRUE(Arch(f, 100, 200, 0, 10).empty());
  EXPECT_EQ(f.d.RR, 0);
}

}  // namespace
