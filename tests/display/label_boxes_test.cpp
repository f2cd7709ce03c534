// Boxed labels: shape, fitted size, bullet, text position and the pen they leave.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::Box;
using displaytest::Circle;
using displaytest::DisplayFixture;
using displaytest::Only;
using displaytest::Poly;
using displaytest::Text;
using Trace = std::vector<std::string>;
using Routine = void (*)(drill::Drill&);

// Sets every member the label routines read, then clears the trace, so the returned trace holds
// only what the routine drew. Text colour 13 keeps TEXT lines apart from the border colour 15.
struct LabelFixture : DisplayFixture {
  // A label at (100, 300) in text colour 13, border 15, fill 3.
  Trace Label(Routine routine, const std::string& utf8, float haba, float tate, float naka = 1,
              float fill = 3) {
    d.A_s = scr::ToCp932(utf8);
    d.X = 100;
    d.Y = 300;
    d.HABA = haba;
    d.TATE = tate;
    d.CCC1 = 13;
    d.CCC2 = 15;
    d.CCC3 = fill;
    d.NAKA = naka;
    TakeTrace();
    routine(d);
    return TakeTrace();
  }
};

// Traced from the cases, text starts at X + (HABA - width)/2 + 2: "-3" in 48 gives 100 + 8 + 2 =
// 110. Text wider than HABA widens it, as with "-12x", where 64 px gives 80; equal width does not.
// With text, TATE rises to at least 16, or 32 for a fraction. The row, or the bar, sits at Y +
// (TATE - 18)/2, so 32 gives 307, with the numerator 12 above and the denominator 16 below. Empty
// text keeps TATE 10.
TEST(DrawLabelBox, FitsTheBoxToItsText) {
  struct Case {
    const char* text;
    float haba, tate;
    Trace drawn;
    float haba_after, tate_after;
  } const cases[] = {
      {"-3", 48, 18, {Box(100, 300, 148, 318, 15, 3), Text(110, 300, 13, "－"), Text(126, 300, 13, "３")}, 48, 18},
      {"-12x", 48, 18,
       {Box(100, 300, 180, 318, 15, 3), Text(110, 300, 13, "－"), Text(126, 300, 13, "１"),
        Text(142, 300, 13, "２"), Text(158, 300, 13, "χ")},
       80, 18},
      // As wide as the box: not widened, the text runs 2 pixels past the right edge.
      {"-12", 48, 18,
       {Box(100, 300, 148, 318, 15, 3), Text(102, 300, 13, "－"), Text(118, 300, 13, "１"),
        Text(134, 300, 13, "２")},
       48, 18},
      {"", 128, 26, {Box(100, 300, 228, 326, 15, 3)}, 128, 26},
      {"", 128, 10, {Box(100, 300, 228, 310, 15, 3)}, 128, 10},
      {"5", 32, 10, {Box(100, 300, 132, 316, 15, 3), Text(110, 299, 13, "５")}, 32, 16},
      {"ﾀ1/2ﾀ", 32, 18,
       {Box(100, 300, 132, 332, 15, 3), Text(110, 295, 13, "１"), Text(110, 323, 13, "２"),
        Text(110, 307, 13, "―")},
       32, 32},
      {"ﾀ1/2ﾀ", 32, 30,
       {Box(100, 300, 132, 330, 15, 3), Text(110, 294, 13, "１"), Text(110, 322, 13, "２"),
        Text(110, 306, 13, "―")},
       32, 30},
  };
  for (const auto& c : cases) {
    LabelFixture f;
    EXPECT_EQ(f.Label(drill::DrawLabelBox, c.text, c.haba, c.tate), c.drawn) << c.text;
    EXPECT_EQ(f.d.HABA, c.haba_after) << c.text;
    EXPECT_EQ(f.d.TATE, c.tate_after) << c.text;
    // The pen ends at the right edge of the box as finally sized, so a widened box moves it
    // further.
    EXPECT_EQ(f.d.X, 100 + c.haba_after) << c.text;
    EXPECT_EQ(f.d.Y, 300) << c.text;
    EXPECT_EQ(f.d.NAKA, 1) << c.text;
  }
}

// NAKA -1 asks for a bullet, drawn at (X + 4, Y + TATE/2) with radius 4 in the border colour, and
// NAKA is set back to 1. The bullet's fill CCC4 is 5 when CCC3 is 3 and 3 when CCC3 is 5.
TEST(DrawLabelBox, BulletOnRequestOnly) {
  LabelFixture f;
  EXPECT_EQ(f.Label(drill::DrawLabelBox, "-3", 48, 18, -1, 3),
            (Trace{Box(100, 300, 148, 318, 15, 3), Circle(104, 309, 4, 15, 1, 5),
                   Text(110, 300, 13, "－"), Text(126, 300, 13, "３")}));
  EXPECT_EQ(f.d.NAKA, 1);
  EXPECT_EQ(Only(f.Label(drill::DrawLabelBox, "3", 48, 18, -1, 5), "CIRCLE"),
            Trace{Circle(104, 309, 4, 15, 1, 3)});
  EXPECT_EQ(f.d.CCC4, 3);
  EXPECT_EQ(Only(f.Label(drill::DrawLabelBox, "3", 48, 18, 1, 3), "CIRCLE"), Trace{});
  EXPECT_EQ(f.d.CCC4, 5);  // chosen for every label, bullet or not
}

// At TATE 36 the bullet radius is 6 for the box and 8 for the hex box and oval; at 35 it is 4 for
// all. The bullet centre is one radius in from the left edge. back() is used because the oval's
// outline is a CIRCLE too; the assert stops before back() on an empty trace.
TEST(LabelShapes, BulletSizeDependsOnShapeAndHeight) {
  struct Case {
    Routine routine;
    float tate;
    float radius;
  } const cases[] = {
      {drill::DrawLabelBox, 36, 6},    {drill::DrawLabelHexBox, 36, 8}, {drill::DrawLabelOval, 36, 8},
      {drill::DrawLabelBox, 35, 4},    {drill::DrawLabelHexBox, 35, 4}, {drill::DrawLabelOval, 35, 4},
  };
  for (const auto& c : cases) {
    LabelFixture f;
    const Trace circles = Only(f.Label(c.routine, "3", 64, c.tate, -1), "CIRCLE");
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(circles.back(), Circle(100 + c.radius, 300 + c.tate / 2, c.radius, 15, 1, 5))
        << c.tate << " " << c.radius;
  }
}

// The ends point 8 px in from each side at mid-height 309 = 300 + 18/2. The outline is closed by
// repeating its first point.
TEST(DrawLabelHexBox, PointedEnds) {
  LabelFixture f;
  EXPECT_EQ(Only(f.Label(drill::DrawLabelHexBox, "-2a", 64, 18), "POLY"),
            Trace{Poly(15, 3, {{100, 309}, {108, 318}, {156, 318}, {164, 309}, {156, 300}, {108, 300}, {100, 309}})});
  EXPECT_EQ(f.d.X, 164);
}

// The centre is the box centre, the radius is half of HABA 64, and the aspect is TATE/HABA = 18/64
// = 0.28125.
TEST(DrawLabelOval, InscribedEllipse) {
  LabelFixture f;
  EXPECT_EQ(Only(f.Label(drill::DrawLabelOval, "3", 64, 18), "CIRCLE"),
            Trace{Circle(132, 309, 32, 15, 0.28125f, 3)});
  EXPECT_EQ(f.d.X, 164);
}

// With width 0 there is no outline, bullet or text, yet NAKA is still reset.
TEST(DrawLabelOval, ZeroWidthDrawsNothing) {
  LabelFixture f;
  EXPECT_EQ(f.Label(drill::DrawLabelOval, "", 0, 18, -1), Trace{});
  EXPECT_EQ(f.d.X, 100);
  EXPECT_EQ(f.d.NAKA, 1);
}

// With LT 3 (48 px) the text starts at 100 + (96 - 48)/2 + 2 = 126, so the inner box sits one cell
// on, at 142. It reuses HABA 96 and so reaches 238, but the pen is left at the outer box's edge,
// 196.
TEST(DrawLabelBox, BoxInsideALabelLeavesThePenAtTheOuterEdge) {
  LabelFixture f;
  const Trace t = f.Label(drill::DrawLabelBox, "aﾜbc", 96, 18);
  EXPECT_EQ(Only(t, "LINE"), (Trace{Box(100, 300, 196, 318, 15, 3), Box(142, 300, 238, 318, 15, 3)}));
  EXPECT_EQ(f.d.X, 196);
  EXPECT_EQ(f.d.Y, 300);
  EXPECT_EQ(f.d.HABA, 96);
  EXPECT_EQ(f.d.LT, 3);
}

// A stacked fraction counts as its wider part: "aﾀ1/23ﾀ+b" is 1 + 2 + 1 + 1 = 5. "!ﾀ1/2ﾀﾝ" is the
// sign plus one fraction cell.
TEST(MeasureExprWidth, CountsCellsOfFractionsAndTheRest) {
  struct Case {
    const char* text;
    float cells;
  } const cases[] = {
      {"aﾀ1/23ﾀ+b", 5}, {"ﾀ1/2ﾀ+ﾀ3/45ﾀ", 4}, {"ﾀx^2/3ﾀ", 2}, {"!ﾀ1/2ﾀﾝ", 2},
      // Broken fractions measure as they are drawn.
      {"aﾀb", 2}, {"ﾀ12ﾀ", 2}, {"ﾀ1/2ﾀ+ﾀ3", 3}, {"ﾀ", 0}, {"ﾀ/ﾀ", 0},
  };
  for (const auto& c : cases) {
    DisplayFixture f;
    f.d.A_s = scr::ToCp932(c.text);
    // LT is zeroed first, so the result does not depend on what an earlier call left there.
    f.d.LT = 0;
    drill::MeasureExprWidth(f.d);
    EXPECT_EQ(f.d.LT, c.cells) << c.text;
  }
}

}  // namespace
