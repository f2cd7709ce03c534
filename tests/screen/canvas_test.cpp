// The drawing core read back pixel by pixel: boxes, lines, circles, arcs, sectors, polygons.
#include <gtest/gtest.h>

#include <cmath>

#include "screen/headless_screen.h"

namespace {

// Checks the headless screen's drawing core by reading pixels back after each call: LINE for lines
// and boxes, CIRCLE for circles, ellipses, arcs and sectors, CONNECT for polygons, POINT with
// LINE_TO for chains, and CLS with COLOR, plus the palette. The Canvas fixture gives each test one
// HeadlessScreen; At reads a pixel's colour index and Count tallies pixels of one colour in a
// rectangle whose bounds are both included, so every expected count takes in both edges. The
// screen is 1440 x 900 pixels and PixelColour answers −1 for any point outside it.
struct Canvas : ::testing::Test {
  scr::HeadlessScreen s;
  int At(int x, int y) const { return s.PixelColour(x, y); }
  // Pixels of colour c inside the rectangle [x1, x2] x [y1, y2].
  int Count(int x1, int y1, int x2, int y2, int c) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == c;
    return n;
  }
};

TEST_F(Canvas, BoxIncludesBothCornersWhateverTheirOrder) {
  // The same box (100, 50) to (140, 80), given from each of its four corners in turn.
  const float corners[][4] = {{100, 50, 140, 80}, {140, 80, 100, 50}, {140, 50, 100, 80}, {100, 80, 140, 50}};
  for (const auto& c : corners) {
    s.CLS();
    // Mode 1 draws only the outline of the box between the two corners.
    s.LINE(c[0], c[1], c[2], c[3], 4, 1);
    EXPECT_EQ(At(100, 50), 4);
    EXPECT_EQ(At(140, 80), 4);
    EXPECT_EQ(At(120, 50), 4);
    EXPECT_EQ(At(100, 65), 4);
    EXPECT_EQ(At(120, 65), 0) << "an outlined box leaves its inside";
    EXPECT_EQ(At(99, 50), 0);
    EXPECT_EQ(At(141, 80), 0);
    EXPECT_EQ(At(120, 81), 0);
    // Top and bottom rows are 41 pixels each (100..140), and the sides add 29 each (rows 51..79,
    // corners already counted): 82 + 58 = 140.
    EXPECT_EQ(Count(0, 0, 200, 100, 4), 2 * 41 + 2 * 29);
  }
}

TEST_F(Canvas, FilledBoxHasBorderColourAndFillColour) {
  // Mode 2 with a fill colour draws the border in colour 15 and the inside in 12.
  s.LINE(10, 10, 30, 20, 15, 2, 12);
  EXPECT_EQ(At(10, 10), 15);
  EXPECT_EQ(At(30, 20), 15);
  EXPECT_EQ(At(20, 10), 15);
  EXPECT_EQ(At(11, 11), 12);
  EXPECT_EQ(At(29, 19), 12);
  EXPECT_EQ(At(31, 15), 0);
  s.LINE(50, 10, 60, 20, 3, 2, -1);  // no fill colour: filled in the border colour
  // A fill of −1 fills in the border colour, so all 11 x 11 = 121 pixels are 3.
  EXPECT_EQ(Count(50, 10, 60, 20, 3), 121);
}

TEST_F(Canvas, BoxesOffTheScreenAreClipped) {
  // The part left on screen is (0, 0) to (20, 10): 21 x 11 pixels.
  s.LINE(-50, -40, 20, 10, 2, 2, 2);
  EXPECT_EQ(Count(0, 0, 20, 10, 2), 21 * 11);
  s.LINE(1400, 880, 1400 + 1120, 2000, 5, 2, 5);  // erase boxes reach far beyond the right edge
  EXPECT_EQ(At(1439, 899), 5);
  // The box starts at x 1400, so column 1399 stays clear while the bottom-right pixel is set.
  EXPECT_EQ(At(1399, 899), 0);
  s.LINE(-500, 300, -100, 400, 6, 2, 6);  // wholly off screen
  EXPECT_EQ(Count(0, 290, 10, 410, 6), 0);
  // Valid pixels are x 0..1439 and y 0..899; any other point reads as −1.
  EXPECT_EQ(s.PixelColour(-1, 0), -1);
  EXPECT_EQ(s.PixelColour(1440, 0), -1);
  EXPECT_EQ(s.PixelColour(0, 900), -1);
}

TEST_F(Canvas, ZeroHeightBoxIsAHorizontalLine) {
  s.LINE(240, 18, 480, 18, 1, 1);
  // A box of zero height is one row of 240..480 inclusive, 241 pixels, with nothing above or below
  // it.
  EXPECT_EQ(Count(230, 17, 490, 19, 1), 241);
}

TEST_F(Canvas, CoordinatesRoundToTheNearestPixel) {
  struct Case {
    float y;
    int row;
  } cases[] = {{23.4f, 23}, {25.6f, 26}, {21.6f, 22}, {10.5f, 11}, {-0.4f, 0}};
  for (const Case& c : cases) {
    s.CLS();
    // Without a mode, LINE draws a plain line: 5 pixels from x 5 to 9.
    s.LINE(5, c.y, 9, c.y, 7);
    EXPECT_EQ(Count(5, c.row, 9, c.row, 7), 5) << c.y;
  }
}

TEST_F(Canvas, LinesCoverBothEndsAndDiagonals) {
  s.LINE(100, 100, 132, 136, 5);  // the verdict cross
  EXPECT_EQ(At(100, 100), 5);
  EXPECT_EQ(At(132, 136), 5);
  // The line rises 36 rows over 32 columns, so it has one pixel per row: 36 + 1 = 37.
  EXPECT_EQ(Count(100, 100, 132, 136, 5), 37);
  s.LINE(-1e6f, 450, 1e6f, 450, 9);  // a line from far away still crosses the screen
  // Ends a million pixels off are clipped, yet every column of row 450 is still drawn.
  EXPECT_EQ(Count(0, 450, 1439, 450, 9), 1440);
}

TEST_F(Canvas, BrokenAndDottedLinesLeaveGaps) {
  // The last argument picks the line style; both styles set the first pixel, and sparse dots set
  // fewer pixels than a broken line.
  s.LINE(0, 10, 63, 10, 4, 0, -1, scr::kSparseDots);
  s.LINE(0, 20, 63, 20, 4, 0, -1, scr::kBroken);
  int dots = Count(0, 10, 63, 10, 4), dashes = Count(0, 20, 63, 20, 4);
  EXPECT_GT(dots, 0);
  EXPECT_LT(dots, dashes);
  EXPECT_LT(dashes, 64);
  EXPECT_EQ(At(0, 10), 4);
  EXPECT_EQ(At(0, 20), 4);
}

TEST_F(Canvas, PointAndLineToChainFromTheLastEnd) {
  // POINT sets where the next LINE_TO starts, and each LINE_TO starts where the last one ended, so
  // these three calls close a triangle.
  s.POINT(100, 76);
  s.LINE_TO(84, 116, 6);
  s.LINE_TO(116, 116, 6);
  s.LINE_TO(100, 76, 6);
  EXPECT_EQ(At(100, 76), 6);
  EXPECT_EQ(At(84, 116), 6);
  // (100, 116) lies on the base from 84 to 116; (100, 100) is inside the triangle and stays clear.
  EXPECT_EQ(At(100, 116), 6);
  EXPECT_EQ(At(100, 100), 0);
}

TEST_F(Canvas, CircleOutline) {
  s.CIRCLE(200, 200, 22, 5);
  for (auto [x, y] : {std::pair{222, 200}, {178, 200}, {200, 222}, {200, 178}}) EXPECT_EQ(At(x, y), 5);
  EXPECT_EQ(At(200, 200), 0);
  EXPECT_EQ(At(223, 200), 0);
  // (216, 216) lies 16·√2 ≈ 22.6 from the centre, just beyond the radius of 22.
  EXPECT_EQ(At(216, 216), 0) << "a point just outside the rim at 45 degrees";
  int ring = Count(170, 170, 230, 230, 5);
  // The bounds bracket 2·π·22 ≈ 138 rim pixels.
  EXPECT_GT(ring, 100);  // about 2 pi r pixels
  EXPECT_LT(ring, 200);
}

TEST_F(Canvas, FilledDiscIsBorderedInColourAndFilledInFill) {
  // Aspect 1, start 0 and end 1 make a whole disc; (305, 305) is about 7.1 from the centre, inside
  // the radius of 10, so it takes the fill 3.
  s.CIRCLE(300, 300, 10, 15, 1, 0, 1, 3);
  EXPECT_EQ(At(300, 300), 3);
  EXPECT_EQ(At(305, 305), 3);
  EXPECT_EQ(At(310, 300), 15);
  EXPECT_EQ(At(300, 290), 15);
  EXPECT_EQ(At(311, 300), 0);
}

TEST_F(Canvas, SmallDiscsAtFractionalCentresAlwaysShow) {
  struct Case {
    float cx, cy, r;
    int px, py;
    // In every case the centre pixel is the rounded centre (20.7 to 21, 40.5 to 41) and reach is
    // the whole part of the radius, so a radius of 0.5 still sets one pixel.
    int reach;  // pixels from the centre pixel that the disc covers along an axis
  } cases[] = {{10.3f, 20.7f, 0.5f, 10, 21, 0}, {40.5f, 20.2f, 1, 41, 20, 1},  {70, 20, 2, 70, 20, 2},
               {100.49f, 20, 3, 100, 20, 3},    {130, 19.5f, 4, 130, 20, 4}};
  for (const Case& c : cases) {
    s.CLS();
    s.CIRCLE(c.cx, c.cy, c.r, 15, 1, 0, 1, 15);
    EXPECT_EQ(At(c.px, c.py), 15) << c.r;
    EXPECT_EQ(At(c.px + c.reach, c.py), 15) << c.r;
    EXPECT_EQ(At(c.px, c.py - c.reach), 15) << c.r;
    EXPECT_EQ(At(c.px + c.reach + 1, c.py), 0) << c.r;
    EXPECT_EQ(At(c.px - c.reach - 1, c.py), 0) << c.r;
  }
}

TEST_F(Canvas, EllipseTakesTheAspectAsHeightOverWidth) {
  // Aspect 0.28125 is 18/64, so the vertical radius is 32 · 0.28125 = 9 and the rim lies at y ± 9,
  // with y ± 10 clear.
  s.CIRCLE(132, 309, 32, 15, 0.28125f, 0, 1, 3);  // a label oval 64 x 18
  EXPECT_EQ(At(132 + 32, 309), 15);
  EXPECT_EQ(At(132 - 32, 309), 15);
  EXPECT_EQ(At(132, 309 - 9), 15);
  EXPECT_EQ(At(132, 309 + 9), 15);
  EXPECT_EQ(At(132, 309 - 10), 0);
  EXPECT_EQ(At(132, 309), 3);
}

TEST_F(Canvas, StartEqualToEndDrawsTheWholeCircle) {
  // Start and end both 0 give the whole circle, not an empty arc.
  s.CIRCLE(400, 400, 20, 5, 1, 0, 0);
  for (auto [x, y] : {std::pair{420, 400}, {380, 400}, {400, 420}, {400, 380}}) EXPECT_EQ(At(x, y), 5);
}

// Start and end are fractions of a turn clockwise on the screen from 3 o'clock; the arc runs
// counter-clockwise from the start to the end.
TEST_F(Canvas, ArcRunsCounterClockwiseOnTheScreenFromStartToEnd) {
  const int cx = 500, cy = 500, r = 40;
  // d = round(40 / √2) = round(28.28) = 28, the rim point at 45 degrees in each quarter.
  const int d = static_cast<int>(std::lround(r / std::sqrt(2.0)));
  struct Case {
    float start, end;
    bool lower_right, lower_left, upper_left, upper_right;
  } cases[] = {
      {0.25f, 0, true, false, false, false},
      {0.5f, 0.25f, false, true, false, false},
      {0.75f, 0.5f, false, false, true, false},
      {1, 0.75f, false, false, false, true},     // a start of 1 is 3 o'clock too
      {0.25f, 0.75f, true, false, false, true},  // passes through 3 o'clock
      {0, 0.5f, false, false, true, true},
      {0, 0.25f, false, true, true, true},       // three quarters of the turn
  };
  // The 3 x 3 neighbourhood allows for the rim pixel landing one pixel away from the rounded
  // diagonal point.
  auto near_rim = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (At(x + dx, y + dy) == 5) return true;
    return false;
  };
  for (const Case& c : cases) {
    s.CLS();
    // Start 0.25 is 6 o'clock on the screen, so the first case runs counter-clockwise from 6 to 3
    // o'clock and only the lower right quarter is drawn.
    s.CIRCLE(cx, cy, r, 5, 1, c.start, c.end);
    EXPECT_EQ(near_rim(cx + d, cy + d), c.lower_right) << c.start << " " << c.end;
    EXPECT_EQ(near_rim(cx - d, cy + d), c.lower_left) << c.start << " " << c.end;
    EXPECT_EQ(near_rim(cx - d, cy - d), c.upper_left) << c.start << " " << c.end;
    EXPECT_EQ(near_rim(cx + d, cy - d), c.upper_right) << c.start << " " << c.end;
  }
}

TEST_F(Canvas, FilledSectorCoversOnlyItsPartAndIsClosedByRadii) {
  // Counter-clockwise from 3 o'clock to 12 o'clock is the upper right quarter, filled in 3 and
  // bounded in 15.
  s.CIRCLE(600, 300, 30, 15, 1, 1, 0.75f, 3);  // from 3 o'clock counter-clockwise to 12 o'clock
  EXPECT_EQ(At(610, 290), 3);
  EXPECT_EQ(At(590, 290), 0);
  EXPECT_EQ(At(610, 310), 0);
  // (600, 285) lies 15 above the centre, on the radius to 12 o'clock; (615, 300) lies 15 to its
  // right, on the radius to 3 o'clock.
  EXPECT_EQ(At(600, 285), 15) << "the radius to 12 o'clock";
  EXPECT_EQ(At(615, 300), 15) << "the radius to 3 o'clock";
  EXPECT_EQ(At(585, 300), 0);
}

TEST_F(Canvas, PolygonIsBorderedAndFilled) {
  // With a fill colour, CONNECT closes the shape; (125, 140) is the midpoint of the edge back from
  // (150, 180) to (100, 100).
  s.CONNECT({{100, 100}, {200, 100}, {150, 180}}, 15, 4);
  EXPECT_EQ(At(100, 100), 15);
  EXPECT_EQ(At(150, 100), 15);
  EXPECT_EQ(At(150, 180), 15);
  EXPECT_EQ(At(125, 140), 15) << "the closing edge";
  EXPECT_EQ(At(150, 130), 4);
  EXPECT_EQ(At(110, 170), 0);
}

TEST_F(Canvas, PolylineStaysOpen) {
  // Without a fill there is no closing edge: (175, 140), midway along the second edge, is drawn,
  // but (125, 140) is not.
  s.CONNECT({{100, 100}, {200, 100}, {150, 180}}, 15);
  EXPECT_EQ(At(150, 100), 15);
  EXPECT_EQ(At(175, 140), 15);
  EXPECT_EQ(At(125, 140), 0);
  EXPECT_EQ(At(150, 130), 0);
}

TEST_F(Canvas, ClearUsesTheBackgroundColour) {
  s.LINE(0, 0, 5, 5, 3, 2);
  s.COLOR(1);
  // CLS paints the whole screen in the background colour set by COLOR, over the box drawn before.
  s.CLS();
  EXPECT_EQ(At(0, 0), 1);
  EXPECT_EQ(At(1439, 899), 1);
}

TEST(Palette, SixteenColoursInTheirFixedOrder) {
  EXPECT_EQ(scr::PaletteRgb(0), 0x000000u);
  EXPECT_EQ(scr::PaletteRgb(15), 0xFFFFFFu);
  // The masks show that the low byte is blue, the middle green and the high red.
  EXPECT_EQ(scr::PaletteRgb(1) & 0xFFFF00u, 0u) << "1 is blue";
  EXPECT_EQ(scr::PaletteRgb(2) & 0x00FFFFu, 0u) << "2 is red";
  EXPECT_EQ(scr::PaletteRgb(4) & 0xFF00FFu, 0u) << "4 is green";
  // Each of colours 9..15 holds more blue than colour c − 8.
  for (int c = 1; c <= 7; ++c) EXPECT_GT(scr::PaletteRgb(c + 8) & 0xFF, scr::PaletteRgb(c) & 0xFF) << c;
  scr::HeadlessScreen s;
  for (int c = 0; c < 16; ++c) {
    // A box with equal corners is one pixel, so each index is read back just as written.
    s.LINE(10, 10, 10, 10, c);
    EXPECT_EQ(s.PixelColour(10, 10), c);
  }
}

}  // namespace
