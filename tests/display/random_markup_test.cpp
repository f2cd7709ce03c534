// Texts that break the notation's rules (unpaired fraction markers, roots without an end,
// a box marker at the end, markers inside two-byte characters) never crash, hang or leave
// the pen somewhere unexpected. The sanitizer build runs these too.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;

struct RandomMarkup : ::testing::Test, DisplayFixture {
  std::mt19937 rng{5};
  int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  // Up to a dozen pieces: markers, ordinary one- and two-byte characters, a lone lead byte.
  std::string Text() {
    static const char* const pieces[] = {"\xC0", "\xDC", "\xDD", "^", "!", "#", "/", "a", "2",
                                         " ", ".", "\x8E\xC0", "\x82\xDC", "\x89\xDD", "\x81\x44",
                                         "\x81\xE3", "x", "-", "\x81", "\xB1", "*", "\x83\x5E"};
    std::string t;
    for (int n = Pick(13); n > 0; --n) t += pieces[Pick(static_cast<int>(std::size(pieces)))];
    return t;
  }
  void PenAt(float x, float y) {
    d.X = x;
    d.Y = y;
    d.CCC1 = 7;
    d.NROOT = static_cast<float>(Pick(4) == 0 ? 22 : Pick(3));
    d.JYOU = static_cast<float>(Pick(2));
  }
};

TEST_F(RandomMarkup, Expressions) {
  for (int i = 0; i < 2000; ++i) {
    const std::string text = Text();
    SCOPED_TRACE(scr::ToUtf8(text));
    PenAt(100, 200);
    d.HABA = static_cast<float>(Pick(70));
    d.TATE = static_cast<float>(Pick(40));
    d.AA_s = text;
    drill::DrawExpression(d);
    EXPECT_EQ(d.AA_s, "");
    EXPECT_EQ(d.Y, 200);
    EXPECT_GE(d.X, 100);
    EXPECT_LE(d.X, 100 + 16 * (text.size() + 1) + 70);  // no piece is wider than a box
    TakeTrace();
  }
}

TEST_F(RandomMarkup, LabelsFractionsAndWidths) {
  void (*const labels[])(drill::Drill&) = {drill::DrawLabelBox, drill::DrawLabelHexBox,
                                           drill::DrawLabelOval};
  for (int i = 0; i < 2000; ++i) {
    const std::string text = Text();
    SCOPED_TRACE(scr::ToUtf8(text));
    PenAt(100, 300);
    d.A_s = text;
    d.HABA = static_cast<float>(Pick(70));
    d.TATE = static_cast<float>(Pick(40));
    d.NAKA = Pick(2) ? -1 : 1;
    labels[Pick(3)](d);
    EXPECT_EQ(d.X, 100 + d.HABA);
    EXPECT_EQ(d.Y, 300);
    EXPECT_EQ(d.NAKA, 1);

    PenAt(100, 200);
    d.A_s = text;
    drill::DrawFraction(d);
    EXPECT_GE(d.XT, 116);

    d.A_s = text;
    d.LT = 0;
    drill::MeasureExprWidth(d);
    EXPECT_GE(d.LT, 0);
    TakeTrace();
  }
}

}  // namespace
