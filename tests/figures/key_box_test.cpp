// The any-key prompt box: drawn, held until a key comes, then cleared from x 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/trace_text.h"
#include "tests/figures/figure_fixture.h"

namespace {

using figuretest::FigureFixture;
using figuretest::Only;
using figuretest::Text;

// Gives the trace line of a LINE call from (x1, 639) to (400, 675) in the given colour and mode.
std::string Box(float x1, int colour, int mode) {
  return scr::TraceLine("LINE").Num(x1).Num(639).Num(400).Num(675).Int(colour).Int(mode).Int(-1).Int(0).str();
}

TEST(KeyBox, ShowsThePromptUntilAKeyAndClearsFromTheLeftEdge) {
  FigureFixture f;
  f.screen.LINE(0, 650, 90, 660, 6, 2);  // left of the box: cleared too
  // Drops the setup line from the trace, so only the routine's own lines are compared.
  f.TakeTrace();
  ASSERT_TRUE(f.RunOnKeys(drill::WaitAnyKeyBox, "a"));
  EXPECT_EQ(Only(f.trace, "LINE"), (std::vector<std::string>{Box(96, 4, 2), Box(96, 13, 1), Box(0, 0, 2)}));
  const auto texts = Only(f.trace, "TEXT");
  // Twelve cells from x 128 to 304, 16 pixels apart: (304 - 128) / 16 + 1.
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts.front(), Text(128, 648, 9, "何"));
  EXPECT_EQ(texts.back(), Text(304, 648, 9, "。"));
  EXPECT_EQ(f.d.I_s, "a");
  // The pen ends one cell past the last glyph, 304 + 16.
  EXPECT_EQ(f.d.X, 320);
  EXPECT_EQ(f.d.Y, 648);
  EXPECT_EQ(f.d.CCC1, 9);
  EXPECT_EQ(f.screen.PixelColour(40, 655), 0);
}

TEST(KeyBox, WaitsWhileNoKeyComes) {
  FigureFixture f;
  EXPECT_FALSE(f.RunOnKeys(drill::WaitAnyKeyBox, ""));
  EXPECT_EQ(Only(f.trace, "LINE").size(), 2u);
  // Without a key there is no clearing line, so the box keeps colour 4.
  EXPECT_EQ(f.screen.PixelColour(200, 640), 4);
}

}  // namespace
