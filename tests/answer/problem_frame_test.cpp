// The problem frame: the work area wipe and the number badge with the question frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

// Every case shares the frame's top-left corner (48, 63); only the problem number and the
// bottom-right corner vary.
void SetFrame(drill::Drill& d, float im, float wx2, float wy2) {
  d.IM = im;
  d.WX1 = 48;
  d.WY1 = 63;
  d.WX2 = wx2;
  d.WY2 = wy2;
}

TEST(ProblemFrameTest, BadgeNumberAndFrameOfProblemSeven) {
  DrillFixture f;
  SetFrame(f.d, 7, 448, 99);
  f.d.X = 5;
  f.d.Y = 6;
  f.d.CCC1 = 7;
  f.d.AA_s = "kept";
  drill::DrawProblemNumber(f.d);
  // The badge box spans y 63 to 99, the same rows as WY1 and WY2. The frame is drawn 4 pixels
  // outside the work area vertically: 63 - 4 = 59 and 99 + 4 = 103. The number sits at y 81, which
  // is 63 + 18.
  const std::vector<std::string> expected = {
      "LINE\t4\t63\t36\t99\t13\t2\t8\t0",
      "TEXT\t4\t63\t1\t1\t7\tＮＯ",
      "TEXT\t12\t81\t1\t1\t5\t 7",
      "LINE\t48\t59\t448\t103\t13\t2\t2\t0",
  };
  EXPECT_EQ(f.TakeTrace(), expected);
  // XX keeps the number's x, 12 for one digit. X, Y, CCC1 and AA_s come back as they were before
  // the call.
  EXPECT_EQ(f.d.XX, 12);
  EXPECT_EQ(f.d.X, 5);
  EXPECT_EQ(f.d.Y, 6);
  EXPECT_EQ(f.d.CCC1, 7);
  EXPECT_EQ(f.d.AA_s, "kept");
  // Badge border and fill, frame border and fill, read back from the screen.
  EXPECT_EQ(f.screen.PixelColour(4, 63), 13);
  EXPECT_EQ(f.screen.PixelColour(36, 99), 13);
  // The pixel at (6, 97) is inside the badge, so it reads the badge fill 8; the pixel at (440,
  // 100) is inside the frame, so it reads the frame fill 2.
  EXPECT_EQ(f.screen.PixelColour(6, 97), 8);
  EXPECT_EQ(f.screen.PixelColour(48, 59), 13);
  EXPECT_EQ(f.screen.PixelColour(448, 103), 13);
  EXPECT_EQ(f.screen.PixelColour(440, 100), 2);
  // x 42 lies between the badge's right edge 36 and the frame's left edge 48.
  EXPECT_EQ(f.screen.PixelColour(42, 80), 0);  // the gap between badge and frame
}

TEST(ProblemFrameTest, TwoDigitNumbersStartEightPixelsFurtherLeft) {
  struct Case {
    float im;
    float xx;
    std::string text;
  };
  // Numbers 1 and 9 start at x 12, and 10 and 20 start at x 4. The text keeps a leading blank in
  // both cases. With WY2 at 252, the frame's bottom edge is at 256.
  for (const Case& c : {Case{1, 12, "TEXT\t12\t81\t1\t1\t5\t 1"}, Case{9, 12, "TEXT\t12\t81\t1\t1\t5\t 9"},
                        Case{10, 4, "TEXT\t4\t81\t1\t1\t5\t 10"}, Case{20, 4, "TEXT\t4\t81\t1\t1\t5\t 20"}}) {
    DrillFixture f;
    SetFrame(f.d, c.im, 800, 252);
    drill::DrawProblemNumber(f.d);
    EXPECT_EQ(f.d.XX, c.xx) << c.im;
    EXPECT_TRUE(f.Traced(c.text)) << c.im;
    EXPECT_TRUE(f.Traced("LINE\t48\t59\t800\t256\t13\t2\t2\t0")) << c.im;
  }
}

TEST(ProblemFrameTest, ClearWorkAreaKeepsTheHeaderStrip) {
  DrillFixture f;
  f.screen.LINE(0, 0, 1439, 899, 4, 2);
  // The screen was filled with colour 4, so the checks show rows 0 to 53 keep it and rows 54 to
  // 899 are wiped to 0.
  drill::ClearWorkArea(f.d);
  for (int x : {0, 700, 1439}) {
    EXPECT_EQ(f.screen.PixelColour(x, 0), 4) << x;
    EXPECT_EQ(f.screen.PixelColour(x, 53), 4) << x;
    EXPECT_EQ(f.screen.PixelColour(x, 54), 0) << x;
    EXPECT_EQ(f.screen.PixelColour(x, 899), 0) << x;
  }
}

TEST(ProblemFrameTest, DrawProblemNumberAloneLeavesTheRestOfTheScreen) {
  DrillFixture f;
  f.screen.LINE(0, 0, 1439, 899, 4, 2);
  SetFrame(f.d, 3, 448, 99);
  drill::DrawProblemNumber(f.d);
  // The points are chosen just outside the drawing: the badge-frame gap, one pixel right of the
  // frame's x 448, and one pixel below its bottom y 103.
  EXPECT_EQ(f.screen.PixelColour(42, 80), 4);
  EXPECT_EQ(f.screen.PixelColour(449, 80), 4);
  EXPECT_EQ(f.screen.PixelColour(100, 104), 4);
}

}  // namespace
