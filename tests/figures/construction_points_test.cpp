// Construction points and labels: feet of perpendiculars, crossings of lines (upright lines,
// a true slope of 1000, lines that never cross), bisector points and the three label places.
#include <gtest/gtest.h>

#include "tests/figures/geometry_fixture.h"

namespace {

using figuretest::Disc;
using figuretest::Discs;
using figuretest::ExpectPoint;
using figuretest::FigureFixture;
using figuretest::Pens;
using figuretest::SetAngle;
using figuretest::SetPoints;

constexpr float kUnset = -7;

TEST(ConstructionPoints, TheFootOfThePerpendicularIsMarkedWithADot) {
  struct Case {
    const char* what;
    float ax, ay, bx, by, ex, ey;
    bool sloping;
  } cases[] = {
      {"sloping", 100, 300, 300, 100, 200, 200, true},
      {"upright", 60, 10, 60, 90, 60, 80, false},
      {"level", 10, 120, 90, 120, 150, 120, false},
      {"A equal to B", 40, 50, 40, 50, 40, 80, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FigureFixture f;
    SetPoints(f.d, {c.ax, c.ay, c.bx, c.by, c.sloping ? 100.0f : 150.0f, c.sloping ? 100.0f : 80.0f});
    f.d.AA1 = f.d.BB1 = f.d.AA2 = f.d.BB2 = kUnset;
    drill::FootOfPerpendicular(f.d);
    EXPECT_EQ(f.d.EX, c.ex);
    EXPECT_EQ(f.d.EY, c.ey);
    EXPECT_EQ(Discs(f.trace), (std::vector<Disc>{{c.ex, c.ey, 2, 15}}));
    const float slopes[] = {f.d.AA1, f.d.BB1, f.d.AA2, f.d.BB2};
    const float want[] = {-1, 400, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slopes[i], c.sloping ? want[i] : kUnset) << i;
  }
}

struct Crossing {
  const char* what;
  float ax, ay, bx, by, cx, cy, dx, dy;
  bool cross;
  float x = 0, y = 0;
};

const Crossing kCrossings[] = {
    {"two sloping lines", 100, 100, 300, 300, 100, 300, 300, 100, true, 200, 200},
    {"level and upright", 0, 120, 50, 120, 180, 0, 180, 50, true, 180, 120},
    {"upright and sloping", 60, 0, 60, 100, 0, 0, 200, 100, true, 60, 30},
    {"A equal to B: level", 50, 70, 50, 70, 0, 0, 200, 100, true, 140, 70},
    // A true slope of 1000 is no upright line.
    {"slope 1000 and level", 10, 0, 11, 1000, 0, 500, 50, 500, true, 10.5f, 500},
    {"slope 1000 and upright", 10, 0, 11, 1000, 180, 0, 180, 50, true, 180, 170000},
    {"parallel", 0, 0, 100, 100, 0, 50, 100, 150, false},
    {"two upright", 60, 0, 60, 100, 80, 0, 80, 100, false},
    {"two level", 0, 10, 50, 10, 0, 20, 50, 20, false},
    {"one line twice", 0, 0, 100, 50, 0, 0, 100, 50, false},
};

TEST(ConstructionPoints, LinesCrossWhereTheirFormsMeetAndEqualSlopesLeaveTheCrossingAlone) {
  for (const Crossing& c : kCrossings) {
    SCOPED_TRACE(c.what);
    FigureFixture f;
    SetPoints(f.d, {c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy});
    f.d.AX2 = f.d.AY2 = f.d.AX1 = f.d.KOUTEN = kUnset;
    drill::IntersectLines(f.d);
    EXPECT_EQ(f.d.KOUTEN, c.cross ? 1 : 0);
    EXPECT_EQ(f.d.AX2, c.cross ? c.x : kUnset);
    EXPECT_EQ(f.d.AY2, c.cross ? c.y : kUnset);
    EXPECT_EQ(f.d.AX1, kUnset);
    EXPECT_TRUE(f.trace.empty());
  }
}

TEST(ConstructionPoints, LineFormsKeepSlopeAndInterceptAndMarkAnUprightLineBy1000) {
  FigureFixture f;
  SetPoints(f.d, {100, 100, 300, 300, 100, 300, 300, 100});
  drill::IntersectLines(f.d);
  EXPECT_EQ(f.d.A1, 1);
  EXPECT_EQ(f.d.B1, 0);
  EXPECT_EQ(f.d.A2, -1);
  EXPECT_EQ(f.d.B2, 400);
  f.d.CX = f.d.DX = 180;
  f.d.B2 = kUnset;
  drill::IntersectLines(f.d);
  EXPECT_EQ(f.d.A2, 1000);
  EXPECT_EQ(f.d.B2, kUnset) << "an upright line has no intercept";
}

struct Bisector {
  float x1, y1, x2, y2, iti;
  float hhp, ax, ay;
};

// Vertex (200, 200), NAGASA 10.
const Bisector kBisectors[] = {
    {300, 200, 200, 100, 0, 0.7853975f, 207.07f, 192.93f},
    {300, 200, 200, 100, -1, -2.3561926f, 192.93f, 207.07f},
    // Rays just below and just above the rightward direction: the mean points away from
    // both, and a negative ITI turns it in between.
    {300, 210, 300, 190, 1, 3.14159f, 190, 200},
    {300, 210, 300, 190, -1, 0, 210, 200},
};

TEST(ConstructionPoints, TheBisectorPointReplacesPointA) {
  for (const Bisector& c : kBisectors) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " ITI " << c.iti);
    FigureFixture f;
    SetAngle(f.d, 200, 200, c.x1, c.y1, c.x2, c.y2);
    f.d.ITI = c.iti;
    f.d.NAGASA = 10;
    drill::BisectorPoint(f.d);
    EXPECT_NEAR(f.d.HHP, c.hhp, 1e-5);
    ExpectPoint(f.d.AX, f.d.AY, c.ax, c.ay, 0.01f);
    EXPECT_EQ(f.d.PI, 3.14159f);
    EXPECT_TRUE(f.trace.empty());
  }
}

// Where the first cell of the label went, and what the label leaves.
void ExpectLabelAt(FigureFixture& f, float x, float y) {
  const auto pens = Pens(f.trace);
  ASSERT_FALSE(pens.empty());
  ExpectPoint(pens[0].x, pens[0].y, x, y);
  EXPECT_EQ(f.d.AA_s, "");
  EXPECT_EQ(f.d.LEM, 0);
}

TEST(ConstructionPoints, TheOppositeLabelIsCentredAwayFromTheSecondPoint) {
  struct Case {
    float x1, y1;
    float pen_x, pen_y;  // "PQ" (two cells), NAGASA 20 from (300, 200)
  } cases[] = {
      {400, 200, 264, 192},  // second point to the right: the label to the left
      {300, 100, 284, 212},  // above: below
      {300, 200, 304, 192},  // the same point: direction PI, the label to the right
  };
  for (const auto& c : cases) {
    FigureFixture f;
    f.d.ZX0 = 300;
    f.d.ZY0 = 200;
    f.d.ZX1 = c.x1;
    f.d.ZY1 = c.y1;
    f.d.NAGASA = 20;
    f.d.AA_s = "PQ";
    f.d.CCC1 = 12;
    drill::LabelOppositePoint(f.d);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
    ExpectLabelAt(f, c.pen_x, c.pen_y);
  }
  // A direction just below 0 or just above 2 PI is folded once into 0 to 2 PI.
  FigureFixture f;
  f.d.ZX1 = 100;
  f.d.ZY1 = -0.0001f;
  drill::LabelOppositePoint(f.d);
  EXPECT_GT(f.d.HH1, 6.28f);
  f.d.ZY1 = 0.0001f;
  drill::LabelOppositePoint(f.d);
  EXPECT_GT(f.d.HH1, 0);
  EXPECT_LT(f.d.HH1, 1e-5f);
}

TEST(ConstructionPoints, TheBesideLabelTakesThePlaceThatItiNames) {
  struct Case {
    float iti, pen_x, pen_y;  // "PQ" beside (500, 400), YITI 1
  } cases[] = {{1, 484, 380}, {2, 484, 404}, {3, 466, 392}, {0, 502, 392}, {4, 502, 392}, {5, 502, 392}, {2.5f, 502, 392}};
  for (const auto& c : cases) {
    FigureFixture f;
    f.d.X = 500;
    f.d.Y = 400;
    f.d.ITI = c.iti;
    f.d.YITI = 1;
    f.d.AA_s = "PQ";
    drill::LabelBesidePoint(f.d);
    SCOPED_TRACE(testing::Message() << "ITI " << c.iti);
    ExpectLabelAt(f, c.pen_x, c.pen_y);
  }
  FigureFixture f;  // an empty label: nothing drawn, the pen moved all the same
  f.d.X = 500;
  f.d.Y = 400;
  f.d.ITI = 1;
  f.d.YITI = 1;
  drill::LabelBesidePoint(f.d);
  EXPECT_TRUE(f.trace.empty());
  EXPECT_EQ(f.d.X, 500);
  EXPECT_EQ(f.d.Y, 380);
}

TEST(ConstructionPoints, TheBisectorLabelIsCentredOnTheBisectorPointAndShiftedInPixels) {
  struct Case {
    float xiti, yiti, pen_x, pen_y;
  } cases[] = {{0, 0, 199.07f, 192.93f}, {3, 5, 202.07f, 197.93f}};
  for (const auto& c : cases) {
    FigureFixture f;
    SetAngle(f.d, 200, 200, 300, 200, 200, 100);
    f.d.NAGASA = 10;
    f.d.XITI = c.xiti;
    f.d.YITI = c.yiti;
    f.d.AX = f.d.AY = kUnset;
    f.d.AA_s = "P";
    drill::LabelOnBisector(f.d);
    const auto pens = Pens(f.trace);
    ASSERT_EQ(pens.size(), 1u);
    ExpectPoint(pens[0].x, pens[0].y, c.pen_x, c.pen_y, 0.01f);
    EXPECT_NEAR(f.d.HHP, 0.7853975f, 1e-6);
    EXPECT_EQ(f.d.AX, kUnset) << "point A stays";
    EXPECT_EQ(f.d.AY, kUnset);
  }
}

}  // namespace
