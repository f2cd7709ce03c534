// The graph grid: its frame, its lines in order and style, its labels and its pixels.
#include <gtest/gtest.h>

#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::IndexOf;
using figuretest::Line;
using figuretest::Only;
using figuretest::Text;

TEST(CoordGrid, SetsTheGridFrameAndLeavesItsScratchMembersWhateverTheyHeld) {
  FigureFixture f;
  f.d.GX0 = 992;  // the geometry frame in force
  f.d.GY0 = 336;
  f.d.CCC1 = 4;
  f.d.X = 1;
  f.d.Y = 2;
  f.d.II = 99;
  drill::DrawCoordGrid(f.d);
  EXPECT_EQ(f.d.GX0, 800);
  EXPECT_EQ(f.d.GY0, 340);
  EXPECT_EQ(f.d.GX1, 640);
  EXPECT_EQ(f.d.GY1, 180);
  EXPECT_EQ(f.d.GX2, 960);
  EXPECT_EQ(f.d.GY2, 500);
  EXPECT_EQ(f.d.CCC1, 13);
  EXPECT_EQ(f.d.X, 816);
  EXPECT_EQ(f.d.Y, 492);
  EXPECT_EQ(f.d.II, 21);
  EXPECT_EQ(f.d.AA_s, "");
}

TEST(CoordGrid, DrawsBrokenUnitLinesThenSolidAxesThenTheSolidFiveLinesOverTheNumbers) {
  FigureFixture f;
  drill::DrawCoordGrid(f.d);
  const auto lines = Only(f.trace, "LINE");
  ASSERT_EQ(lines.size(), 42u + 2 + 4);
  for (int i = 0; i <= 20; ++i) {
    const float at = 16.0f * i;
    EXPECT_EQ(lines[i], Line(640 + at, 180, 640 + at, 500, 10, 2)) << i;
    EXPECT_EQ(lines[21 + i], Line(640, 180 + at, 960, 180 + at, 10, 2)) << i;
  }
  EXPECT_EQ(lines[42], Line(800, 180, 800, 500, 3));
  EXPECT_EQ(lines[43], Line(640, 340, 960, 340, 3));
  const std::string five_lines[] = {Line(720, 180, 720, 500, 10), Line(880, 180, 880, 500, 10),
                                    Line(640, 260, 960, 260, 10), Line(640, 420, 960, 420, 10)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[44 + i], five_lines[i]);
  // The +-5 lines come after the x-axis numbers and before the y-axis texts.
  const size_t first_five = IndexOf(f.trace, five_lines[0]);
  EXPECT_GT(first_five, IndexOf(f.trace, Text(960, 340, 13, "０")));
  EXPECT_LT(IndexOf(f.trace, five_lines[3]), IndexOf(f.trace, Text(800, 156, 9, "Ｙ")));
}

TEST(CoordGrid, PutsTheLastDigitOfEachNumberOnItsLine) {
  FigureFixture f;
  drill::DrawCoordGrid(f.d);
  const std::string expected[] = {
      Text(976, 340, 9, "Ｘ"),  Text(640, 340, 13, "０"), Text(720, 340, 13, "５"),
      Text(800, 340, 13, "０"), Text(880, 340, 13, "５"), Text(960, 340, 13, "０"),
      Text(800, 156, 9, "Ｙ"),  Text(800, 172, 13, "０"), Text(800, 252, 13, "５"),
      Text(800, 412, 13, "５"), Text(800, 492, 13, "０"), Text(608, 340, 13, "－"),
      Text(768, 492, 13, "－"),
  };
  for (const auto& line : expected) EXPECT_TRUE(f.Traced(line)) << line;
  EXPECT_EQ(Only(f.trace, "TEXT").size(), 19u);  // the blanks of the number row take cells only
}

TEST(CoordGrid, PixelsShowBrokenEdgesSolidAxesAndFiveLines) {
  FigureFixture f;
  drill::DrawCoordGrid(f.d);
  struct Pixel {
    int x, y, colour;
  } const pixels[] = {
      {640, 181, 10}, {640, 185, 0},    // left edge: four pixels on, four off
      {800, 185, 3},  {700, 340, 3},    // axes, solid
      {720, 185, 10}, {880, 470, 10},   // u = -5 and 5, solid
      {700, 260, 10}, {940, 420, 10},   // v = 5 and -5, solid
      {639, 300, 0},  {961, 300, 0},    // nothing outside the square at mid height
  };
  for (const Pixel& p : pixels) EXPECT_EQ(f.screen.PixelColour(p.x, p.y), p.colour) << p.x << "," << p.y;
}

}  // namespace
