// Plots on the grid: the point, the line cut to the square with its label, and the dotted
// line with its count, its label lift and its number text.
#include <gtest/gtest.h>

#include "screen/cp932.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::Disc;
using figuretest::Discs;
using figuretest::FigureFixture;
using figuretest::Line;
using figuretest::Only;
using figuretest::Text;

struct Cut {
  float aa, bb;
  float left_x, left_y, right_x, right_y;  // graph units
  float pen_x, pen_y;                      // label pen above the higher end
};

const Cut kCuts[] = {
    {1, 0, -10, -10, 10, 10, 944, 148},     // through two corners: the side rules win
    {2, 0, -5, -10, 5, 10, 864, 148},       // steep: ends on the bottom and top
    {-0.5f, 0, -10, 5, 10, -5, 624, 228},   // falling: the label goes to the left end
    {1, 30, -40, -10, -20, 10, 464, 148},   // misses the square: drawn left of it
    {-2, 25, 7.5f, 10, 10, 5, 904, 148},    // top and right side
    {0, 3, -10, 3, 10, 3, 624, 260},        // level: no division by the slope
    {0, 30, -10, 30, 10, 30, 624, -172},    // level above the square
};

void ExpectEnds(const drill::Drill& d, const Cut& c) {
  EXPECT_EQ(d.G_a(3, 1), c.left_x);
  EXPECT_EQ(d.G_a(3, 2), c.left_y);
  EXPECT_EQ(d.G_a(4, 1), c.right_x);
  EXPECT_EQ(d.G_a(4, 2), c.right_y);
  EXPECT_EQ(d.G_a(1, 1), 800 + 16 * c.left_x);
  EXPECT_EQ(d.G_a(1, 2), 340 - 16 * c.left_y);
  EXPECT_EQ(d.G_a(2, 1), 800 + 16 * c.right_x);
  EXPECT_EQ(d.G_a(2, 2), 340 - 16 * c.right_y);
}

TEST(GridPlots, TheLineIsCutToTheSquareAndLabelledAboveItsHigherEnd) {
  for (const Cut& c : kCuts) {
    SCOPED_TRACE(testing::Message() << "AA " << c.aa << " BB " << c.bb);
    FigureFixture f;
    f.d.G_a(5, 1) = 7;  // rows past 4 are left alone
    f.d.AA = c.aa;
    f.d.BB = c.bb;
    f.d.AAA_s = "L";
    drill::PlotLineSlopeIntercept(f.d);
    ExpectEnds(f.d, c);
    EXPECT_EQ(f.d.G_a(5, 1), 7);
    EXPECT_EQ(f.d.II, 3);
    const auto lines = Only(f.trace, "LINE");
    EXPECT_EQ(lines.back(), Line(800 + 16 * c.left_x, 340 - 16 * c.left_y, 800 + 16 * c.right_x,
                                 340 - 16 * c.right_y, 15));
    EXPECT_EQ(Only(f.trace, "TEXT").back(), Text(c.pen_x, c.pen_y, 5, "Ｌ"));
    EXPECT_EQ(f.d.CCC1, 5);
    EXPECT_EQ(f.d.AAA_s, "L");
  }
}

TEST(GridPlots, TheLineIsDrawnOverTheGrid) {
  FigureFixture f;
  f.d.AA = 2;
  drill::PlotLineSlopeIntercept(f.d);
  EXPECT_EQ(f.trace.front(), Line(640, 180, 640, 500, 10, 2));
  EXPECT_EQ(f.screen.PixelColour(800, 340), 15);  // over the axes' crossing
  EXPECT_EQ(f.screen.PixelColour(720, 500), 15);
  EXPECT_EQ(f.screen.PixelColour(880, 180), 15);
}

TEST(GridPlots, APointIsADiscOnTheGridWithItsNameAboveLeft) {
  FigureFixture f;
  f.d.XG = 2.5f;
  f.d.YG = -3;
  f.d.CCC2 = 12;
  f.d.AAA_s = "P";
  drill::PlotGridPoint(f.d);
  EXPECT_EQ(Discs(f.trace), (std::vector<Disc>{{840, 388, 4, 12}}));
  EXPECT_EQ(f.d.GX, 840);
  EXPECT_EQ(f.d.GY, 388);
  EXPECT_EQ(Only(f.trace, "TEXT").back(), Text(824, 368, 15, "Ｐ"));
  EXPECT_EQ(f.screen.PixelColour(840, 388), 12);
  EXPECT_EQ(f.d.GX0, 800);  // the grid was drawn first
}

struct DotCount {
  float kosuu;
  std::vector<Disc> dots;
  float ii;
};

TEST(GridPlots, TheDottedLineHasOneDotMoreThanTheWholeCountAndAtLeastOne) {
  const DotCount cases[] = {
      {4, {{640, 500, 0.5f, 15}, {720, 420, 0.5f, 15}, {800, 340, 0.5f, 15}, {880, 260, 0.5f, 15},
           {960, 180, 0.5f, 15}}, 5},
      {2.5f, {{640, 500, 0.5f, 15}, {768, 372, 0.5f, 15}, {896, 244, 0.5f, 15}}, 3},  // falls short
      {0.5f, {{640, 500, 0.5f, 15}}, 1},
      {0, {{640, 500, 0.5f, 15}}, 1},  // no division by the count
      {-3, {{640, 500, 0.5f, 15}}, 1},
  };
  for (const DotCount& c : cases) {
    SCOPED_TRACE(c.kosuu);
    FigureFixture f;
    drill::DrawCoordGrid(f.d);
    f.TakeTrace();
    f.d.AA = 1;
    f.d.KOSUU = c.kosuu;
    drill::PlotDottedLine(f.d);
    EXPECT_EQ(Discs(f.trace), c.dots);
    EXPECT_EQ(f.d.II, c.ii);
    EXPECT_EQ(f.d.GX, c.dots.back().x);
    EXPECT_EQ(f.d.GY, c.dots.back().y);
    EXPECT_TRUE(Only(f.trace, "LINE").empty());  // no grid of its own
  }
}

TEST(GridPlots, TheDottedLineLabelIsLiftedAndCanStartWithTheLeftEndsY) {
  struct Label {
    float kasanari, hyouji;
    std::vector<std::string> texts;
  } const cases[] = {
      {0, 0, {Text(944, 148, 5, "Ｌ")}},
      {1, 0, {Text(944, 116, 5, "Ｌ")}},
      {-1, 1, {Text(944, 180, 5, "－"), Text(960, 180, 5, "１"), Text(976, 180, 5, "０"),
               Text(992, 180, 5, "Ｌ")}},
  };
  for (const Label& c : cases) {
    SCOPED_TRACE(c.kasanari);
    FigureFixture f;
    f.d.AA = 1;
    f.d.KOSUU = 1;
    f.d.KASANARI = c.kasanari;
    f.d.HYOUJI = c.hyouji;
    f.d.AAA_s = "L";
    drill::DrawCoordGrid(f.d);
    f.TakeTrace();
    drill::PlotDottedLine(f.d);
    EXPECT_EQ(Only(f.trace, "TEXT"), c.texts);
  }
}

TEST(GridPlots, TheNumberTextKeepsItsLeadingBlankAsACell) {
  FigureFixture f;
  f.d.AA = -0.5f;  // left end (-10, 5)
  f.d.KOSUU = 1;
  f.d.HYOUJI = 1;
  f.d.AAA_s = "";
  drill::DrawCoordGrid(f.d);
  f.TakeTrace();
  drill::PlotDottedLine(f.d);
  EXPECT_EQ(Only(f.trace, "TEXT"), (std::vector<std::string>{Text(640, 228, 5, "５")}));
  EXPECT_EQ(f.d.X, 656);
}

TEST(GridPlots, AZeroSlopeOrCountNoLongerFails) {
  FigureFixture f;
  f.d.AA = 0;
  f.d.BB = -4;
  f.d.KOSUU = 2;
  drill::DrawCoordGrid(f.d);
  f.TakeTrace();
  drill::PlotDottedLine(f.d);
  EXPECT_EQ(Discs(f.trace),
            (std::vector<Disc>{{640, 404, 0.5f, 15}, {800, 404, 0.5f, 15}, {960, 404, 0.5f, 15}}));
}

TEST(GridPlots, ASlopeTooSmallForTheCrossingsIsARuntimeError) {
  FigureFixture f;
  f.d.AA = 1e-38f;
  f.d.BB = 0;
  EXPECT_THROW(drill::PlotDottedLine(f.d), scr::RuntimeError);
  EXPECT_TRUE(Discs(f.trace).empty());
}

}  // namespace
