// Lines as runs of 5001 dots: which passes draw a dot (only one coordinate is held against
// the frame), where the accumulated steps end, and the dotted extensions of a segment.
#include <gtest/gtest.h>

#include <cmath>

#include "screen/cp932.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::Disc;
using figuretest::Discs;
using figuretest::FigureFixture;
using figuretest::Only;
using figuretest::Text;

// The grid drawn, its trace dropped.
struct DotFixture : FigureFixture {
  DotFixture() {
    drill::DrawCoordGrid(d);
    TakeTrace();
    d.CCC2 = 12;
    d.AAA_s = "L";
  }
};

TEST(DenseDotLines, AnUprightLineDropsTheLastPassThatTheStepsCarryPastTheTop) {
  DotFixture f;
  f.d.CC = 3;
  drill::PlotVerticalLine(f.d);
  const auto dots = Discs(f.trace);
  ASSERT_EQ(dots.size(), 5000u);
  for (const Disc& dot : dots) ASSERT_TRUE(dot.x == 848 && dot.r == 1 && dot.colour == 15) << dot;
  EXPECT_EQ(dots.front().y, 500);
  EXPECT_FLOAT_EQ(f.d.GY, 179.99986f);  // the 5001st pass, above the frame
  EXPECT_EQ(f.d.II, 5001);
  EXPECT_EQ(f.d.HABA, 5000);
  EXPECT_EQ(f.d.P1, 0.004f);
  EXPECT_EQ(f.d.CCC2, 15);
  EXPECT_EQ(f.d.X1, 3);
  EXPECT_EQ(f.d.Y4, 10);
  EXPECT_EQ(Only(f.trace, "TEXT"), (std::vector<std::string>{Text(800, 516, 5, "Ｌ")}));
  EXPECT_EQ(f.screen.PixelColour(848, 300), 15);
}

TEST(DenseDotLines, AnUprightLineIsNotHeldAgainstTheSides) {
  DotFixture f;
  f.d.CC = 11;
  drill::PlotVerticalLine(f.d);
  EXPECT_EQ(Discs(f.trace).size(), 5000u);
  EXPECT_EQ(Discs(f.trace).front(), (Disc{976, 500, 1, 15}));
}

// Within a hundredth of a pixel: the steps carry their rounding along.
void ExpectNear(const Disc& dot, const Disc& expected) {
  EXPECT_NEAR(dot.x, expected.x, 0.01) << dot;
  EXPECT_NEAR(dot.y, expected.y, 0.01) << dot;
  EXPECT_EQ(dot.r, expected.r);
  EXPECT_EQ(dot.colour, expected.colour);
}

struct General {
  float aa, bb, cc;
  size_t dots;
  Disc first;  // the first dot drawn
  Disc last;
};

TEST(DenseDotLines, TheGeneralLineDrawsOnlyThePassesInsideTheFrameOnItsTestedAxis) {
  const General cases[] = {
      {2, 0, 6, 5001, {848, 500, 1, 12}, {848, 180, 1, 12}},  // only x is tested: 179.99986 too
      {1, 0, 10, 5001, {960, 500, 1, 12}, {960, 180, 1, 12}},
      {1, 0, 12, 0, {}, {}},
      {0, 1, 4, 5001, {640, 276, 0.5f, 12}, {960, 276, 0.5f, 12}},
      {1, 1, 15, 1251, {880, 180, 0.5f, 12}, {960, 260, 0.5f, 12}},
      {0, 0, 4, 0, {}, {}},  // no line: the label alone
  };
  for (const General& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aa << "x + " << c.bb << "y = " << c.cc);
    DotFixture f;
    f.d.AA = c.aa;
    f.d.BB = c.bb;
    f.d.CC = c.cc;
    f.d.Y1 = 77;
    drill::PlotLineGeneral(f.d);
    const auto dots = Discs(f.trace);
    ASSERT_EQ(dots.size(), c.dots);
    if (c.dots != 0) {
      ExpectNear(dots.front(), c.first);
      ExpectNear(dots.back(), c.last);
      EXPECT_EQ(f.d.II, 5001);
    }
    EXPECT_EQ(f.d.X1, -10);
    if (c.bb == 0) {
      EXPECT_EQ(f.d.Y1, 77);
    }
    EXPECT_EQ(Only(f.trace, "TEXT").back(), Text(800, 516, 5, "Ｌ"));
    EXPECT_EQ(f.d.CCC1, 5);
    EXPECT_EQ(f.d.AA_s, "");
  }
}

struct Segment {
  float aa1, aa2;
  float left_end, right_end;  // AA1, AA2 afterwards
  size_t solid, left, right;  // dots of the three runs
};

TEST(DenseDotLines, ASegmentIsSolidBetweenItsEndsAndDottedOutToTheSides) {
  const Segment cases[] = {
      {3, -2, -2, 3, 5001, 41, 36},
      {-15, 20, -10, 10, 5001, 1, 1},
      {-4.9f, 4, -4.9f, 4, 5001, 26, 31},
      {2, 2, 2, 2, 5001, 61, 41},
      {12, 15, 10, 10, 5001, 101, 1},       // both ends held in the square
      {1e30f, 1e30f, 10, 10, 5001, 101, 1},  // used to run without end
      {-1e30f, -1e30f, -10, -10, 5001, 1, 101},
  };
  for (const Segment& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aa1 << " to " << c.aa2);
    DotFixture f;
    f.d.AA = 0.5f;  // within the frame from x -10 to 10
    f.d.BB = 0;
    f.d.AA1 = c.aa1;
    f.d.AA2 = c.aa2;
    drill::PlotSegmentWithExtensions(f.d);
    EXPECT_EQ(f.d.AA1, c.left_end);
    EXPECT_EQ(f.d.AA2, c.right_end);
    const auto dots = Discs(f.trace);
    ASSERT_EQ(dots.size(), c.solid + c.left + c.right);
    EXPECT_EQ(dots[0].x, 800 + 16 * c.left_end);
    EXPECT_EQ(dots[c.solid].x, 640);
    EXPECT_EQ(dots[c.solid + c.left].x, 800 + 16 * c.right_end);
    EXPECT_EQ(f.d.HABA, 5 * (10 - c.right_end));
    EXPECT_EQ(f.d.P1, 0.2f);
  }
}

TEST(DenseDotLines, ASegmentOnTheDiagonalDrawsEveryPass) {
  DotFixture f;
  f.d.AA = 1;
  f.d.AA1 = 3;
  f.d.AA2 = -2;
  drill::PlotSegmentWithExtensions(f.d);
  EXPECT_EQ(Discs(f.trace).size(), 5001u + 41 + 36);
  EXPECT_EQ(f.screen.PixelColour(784, 356), 12);  // solid part
  EXPECT_EQ(f.screen.PixelColour(704, 436), 12);  // x -6 in the left extension
}

TEST(DenseDotLines, TheSegmentLabelStandsAboveTheEndThatAPlotLeftInG) {
  struct Label {
    float aa, kasanari, hyouji;
    std::vector<std::string> texts;
  } const cases[] = {
      {-1, 2, 0, {Text(624, 84, 5, "Ｌ")}},
      {0, 0, 0, {Text(624, 148, 5, "Ｌ")}},
      {1, 0, 0, {Text(944, 468, 5, "Ｌ")}},
      {-1, 0, 1, {Text(624, 148, 5, "－"), Text(640, 148, 5, "３"), Text(656, 148, 5, "Ｌ")}},
  };
  for (const Label& c : cases) {
    SCOPED_TRACE(c.aa);
    DotFixture f;
    f.d.G_a(1, 1) = 640;
    f.d.G_a(1, 2) = 180;
    f.d.G_a(2, 1) = 960;
    f.d.G_a(2, 2) = 500;
    f.d.G_a(3, 2) = -3;
    f.d.AA = c.aa;
    f.d.KASANARI = c.kasanari;
    f.d.HYOUJI = c.hyouji;
    drill::PlotSegmentWithExtensions(f.d);
    EXPECT_EQ(Only(f.trace, "TEXT"), c.texts);
    EXPECT_EQ(f.d.CCC1, 5);
  }
}

}  // namespace
