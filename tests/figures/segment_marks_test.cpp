// The geometry frame and the marks on a segment: arrow heads, chevrons and equal ticks, their
// counts, the members they leave, and segments of length 0.
#include <gtest/gtest.h>

#include "screen/trace_text.h"
#include "tests/figures/geometry_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::Line;
using figuretest::Only;
using figuretest::SetPoints;

TEST(SegmentMarks, TheGeometryFrameReplacesTheGridFrameAndIsOnlyOutlined) {
  FigureFixture f;
  drill::DrawCoordGrid(f.d);
  f.TakeTrace();
  f.d.CCC2 = 14;
  drill::DrawGeometryFrame(f.d);
  EXPECT_EQ(f.d.PI, 3.14159f);
  EXPECT_EQ(f.d.GX0, 992);
  EXPECT_EQ(f.d.GY0, 336);
  EXPECT_EQ(f.d.GX1, 800);
  EXPECT_EQ(f.d.GY1, 144);
  EXPECT_EQ(f.d.GX2, 1184);
  EXPECT_EQ(f.d.GY2, 528);
  EXPECT_EQ(f.trace, (std::vector<std::string>{
                         scr::TraceLine("LINE").Num(800).Num(144).Num(1184).Num(528).Int(14).Int(1).Int(-1).Int(0).str()}));
  EXPECT_EQ(f.screen.PixelColour(800, 300), 14);
  EXPECT_EQ(f.screen.PixelColour(992, 336), 0);
}

// The head points back toward the tail for a negative length and shrinks to the tip at 0.
TEST(SegmentMarks, AnArrowDrawsItsShaftThenBothWingsToTheTip) {
  struct Case {
    float nagasa, zx1, zy1, zx2, zy2;
  } cases[] = {{10, 190, 205, 190, 195}, {0, 200, 200, 200, 200}, {-10, 210, 195, 210, 205}};
  for (const Case& c : cases) {
    FigureFixture f;
    f.d.ZX = 100;
    f.d.ZY = 200;
    f.d.ZX0 = 200;
    f.d.ZY0 = 200;
    f.d.NAGASA = c.nagasa;
    f.d.CCC2 = 12;
    drill::DrawArrow(f.d);
    EXPECT_EQ(f.trace, (std::vector<std::string>{Line(100, 200, 200, 200, 12),
                                                 Line(c.zx1, c.zy1, 200, 200, 12),
                                                 Line(c.zx2, c.zy2, 200, 200, 12)}))
        << c.nagasa;
    EXPECT_EQ(f.d.ZX1, c.zx1);
    EXPECT_EQ(f.d.ZY1, c.zy1);
    EXPECT_EQ(f.d.ZX2, c.zx2);
    EXPECT_EQ(f.d.ZY2, c.zy2);
    EXPECT_EQ(f.d.D, 100);
    EXPECT_EQ(f.d.CX, 100);
    EXPECT_EQ(f.d.EX, 200 - c.nagasa);
  }
}

TEST(SegmentMarks, ChevronsStartEightPixelsPastTheDivisionPoint) {
  FigureFixture f;
  SetPoints(f.d, {100, 300, 300, 300});
  f.d.A = 1;
  f.d.B = 1;
  f.d.NAGASA = 6;
  f.d.HONSU = 2;
  f.d.CCC2 = 9;
  drill::DrawChevrons(f.d);
  EXPECT_EQ(f.trace, (std::vector<std::string>{Line(202, 303, 208, 300, 9), Line(202, 297, 208, 300, 9),
                                               Line(210, 303, 216, 300, 9), Line(210, 297, 216, 300, 9)}));
  EXPECT_EQ(f.d.BX1, 216);
  EXPECT_EQ(f.d.BY1, 300);
  EXPECT_EQ(f.d.AX1, 210);
  EXPECT_EQ(f.d.AY1, 303);
  EXPECT_EQ(f.d.AX2, 210);
  EXPECT_EQ(f.d.AY2, 297);
  EXPECT_EQ(f.d.II, 3);
  EXPECT_EQ(f.d.EX, 194);
  EXPECT_EQ(f.d.EY, 300);
  EXPECT_EQ(f.d.HONSU, 2);

  f.TakeTrace();
  f.d.A = 0;  // the division point is A itself
  f.d.HONSU = 1;
  drill::DrawChevrons(f.d);
  EXPECT_EQ(f.trace.front(), Line(102, 303, 108, 300, 9));
}

TEST(SegmentMarks, TicksStandAcrossTheSegmentFourPixelsApartAndRaiseNagasa) {
  struct Case {
    float nagasa, honsu;
    std::vector<float> xs;  // where each tick crosses AB, in order
  } cases[] = {{0, 2, {200, 204}}, {-1, 3, {196, 200, 204}}};
  for (const Case& c : cases) {
    FigureFixture f;
    SetPoints(f.d, {100, 300, 300, 300});
    f.d.NAGASA = c.nagasa;
    f.d.HONSU = c.honsu;
    f.d.CCC2 = 10;
    drill::DrawEqualTicks(f.d);
    std::vector<std::string> want;
    for (float x : c.xs) want.push_back(Line(x, 292, x, 308, 10));
    EXPECT_EQ(f.trace, want) << c.nagasa;
    EXPECT_EQ(f.d.NAGASA, 2);
    EXPECT_EQ(f.d.EX, 200);
    EXPECT_EQ(f.d.EY, 300);
    EXPECT_EQ(f.d.AX1, 204);
    EXPECT_EQ(f.d.AY1, 292);
    EXPECT_EQ(f.d.AX2, 204);
    EXPECT_EQ(f.d.AY2, 308);
    EXPECT_EQ(f.d.II, c.honsu + 1);
  }
}

// The chevrons replace a count of 0 by 1; the ticks keep it and still draw one tick.
TEST(SegmentMarks, CountsOutOfRangeGiveOneMarkAndOnlyTheWholePartCounts) {
  struct Case {
    float honsu;
    size_t marks;
    float chevron_honsu, tick_honsu;
  } cases[] = {{0, 1, 1, 0}, {-2, 1, 1, 1}, {6.5f, 1, 1, 1}, {6, 6, 6, 6}, {3.7f, 3, 3.7f, 3.7f}, {0.5f, 1, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "HONSU " << c.honsu);
    FigureFixture f;
    SetPoints(f.d, {100, 300, 300, 300});
    f.d.A = 1;
    f.d.B = 1;
    f.d.NAGASA = 6;
    f.d.HONSU = c.honsu;
    drill::DrawChevrons(f.d);
    EXPECT_EQ(Only(f.trace, "LINE").size(), 2 * c.marks);
    EXPECT_EQ(f.d.HONSU, c.chevron_honsu);
    EXPECT_EQ(f.d.II, c.marks + 1);
    f.TakeTrace();
    f.d.HONSU = c.honsu;
    drill::DrawEqualTicks(f.d);
    EXPECT_EQ(Only(f.trace, "LINE").size(), c.marks);
    EXPECT_EQ(f.d.HONSU, c.tick_honsu);
  }
}

// A segment of length 0 has no direction, and A + B = 0 no division point: the arrow draws
// its shaft alone, the chevrons and the ticks nothing, and none of them fails.
TEST(SegmentMarks, ASegmentWithoutDirectionDrawsNoMark) {
  FigureFixture f;
  f.d.ZX = f.d.ZX0 = 150;
  f.d.ZY = f.d.ZY0 = 250;
  f.d.NAGASA = 10;
  f.d.ZX1 = 7;
  drill::DrawArrow(f.d);
  EXPECT_EQ(f.TakeTrace(), (std::vector<std::string>{Line(150, 250, 150, 250, 0)}));
  EXPECT_EQ(f.d.ZX1, 7);
  EXPECT_EQ(f.d.D, 0);

  SetPoints(f.d, {100, 300, 100, 300});
  f.d.A = f.d.B = 1;
  f.d.HONSU = 2;
  drill::DrawChevrons(f.d);
  drill::DrawEqualTicks(f.d);
  f.d.BX = 300;
  f.d.B = -1;
  drill::DrawChevrons(f.d);
  EXPECT_TRUE(f.trace.empty());
  EXPECT_EQ(f.d.HONSU, 2);
  EXPECT_EQ(f.d.NAGASA, 10);
}

}  // namespace
