// Where the picture stands in windows of different sizes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "screen/window_fit.h"

namespace {

TEST(WindowFit, LargestWholeScaleThatFitsCentredElseScaledDownWhole) {
  struct Case {
    int window_w, window_h;
    int scale;  // 0: scaled down
  } const cases[] = {
      {1440, 900, 1}, {1600, 1000, 1}, {2879, 1800, 1}, {2880, 1800, 2}, {3840, 2160, 2},
      {1366, 768, 0}, {1440, 899, 0},  {800, 1200, 0},  {1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_w << " x " << c.window_h);
    const scr::PictureFit f = scr::FitPicture(c.window_w, c.window_h);
    EXPECT_EQ(f.scale, c.scale);
    if (c.scale > 0) {
      EXPECT_EQ(f.w, 1440 * c.scale);
      EXPECT_EQ(f.h, 900 * c.scale);
    } else {  // the whole picture, its shape kept, as large as the window allows
      EXPECT_LE(std::abs(f.w * 900 - f.h * 1440), 1440);
      EXPECT_TRUE(f.w >= c.window_w - 1 || f.h >= c.window_h - 1);
    }
    EXPECT_GE(f.x, 0);
    EXPECT_GE(f.y, 0);
    EXPECT_LE(f.x + f.w, c.window_w);
    EXPECT_LE(f.y + f.h, c.window_h);
    EXPECT_EQ(f.x, (c.window_w - f.w) / 2);
    EXPECT_EQ(f.y, (c.window_h - f.h) / 2);
  }
}

}  // namespace
