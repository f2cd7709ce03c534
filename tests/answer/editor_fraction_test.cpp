// Typing a stacked fraction: the placeholder, the denominator and numerator rows, the move
// between them and the finished fraction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(EditorFraction, F1OpensAPlaceholderAndTheDenominatorRow) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}"), End::Waiting);
  for (float x : {496.f, 512.f, 528.f})
    EXPECT_TRUE(f.Traced(EditorFixture::Text(x, 576, 15, "―"))) << x;
  EXPECT_TRUE(f.Traced(EditorFixture::Disc(504, 599, 15)));
  EXPECT_EQ(f.d.FF, 3);
  EXPECT_EQ(f.d.UBX, 496);
  EXPECT_EQ(f.d.UB_s, "");
  EXPECT_EQ(f.d.AINP_s, "");
}

// A raise requested just before F1 would show the first placeholder cell as a raw marker.
TEST(EditorFraction, APendingRaiseDoesNotSpoilThePlaceholder) {
  EditorFixture f;
  ASSERT_EQ(f.Type("x^{F1}"), End::Waiting);
  for (float x : {512.f, 528.f, 544.f})
    EXPECT_TRUE(f.Traced(EditorFixture::Text(x, 576, 15, "―"))) << x;
  EXPECT_EQ(f.d.JYOU, 0);
}

struct PartCase {
  const char* keys;
  std::vector<std::string> drawn;
  float pen_x, pen_y;
  const char* denominator;
  const char* numerator;
  float mode;
};

TEST(EditorFraction, EachPartIsTypedInItsRowOneCellPerCharacter) {
  const PartCase cases[] = {
      {"{F1}2", {EditorFixture::Text(496, 591, 15, "２")}, 512, 591, "2", "", 3},
      {"{F1}^2", {EditorFixture::Text(496, 587, 15, "2")}, 512, 591, "^2", "", 3},
      {"{F1}.5", {EditorFixture::Text(492, 591, 15, "．"), EditorFixture::Text(512, 591, 15, "５")},
       528, 591, ".5", "", 3},
      {"{F1}{F1}", {EditorFixture::Text(496, 587, 15, "\\")}, 512, 591, "\\", "", 3},
      {"{F1}3{Enter}", {}, 496, 564, "3\xDD", "", 1},
      {"{F1}3{Enter}1", {EditorFixture::Text(496, 564, 15, "１")}, 512, 564, "3\xDD", "1", 1},
      {"{F1}3{Enter}^x", {EditorFixture::Text(496, 560, 15, "x")}, 512, 564, "3\xDD", "^x", 1},
      {"{F1}{F3}2",
       {EditorFixture::Line(512, 586, 528, 586, 15), EditorFixture::Text(512, 591, 15, "２")},
       528, 591, "!2", "", 3},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    for (const auto& line : c.drawn) EXPECT_TRUE(f.Traced(line)) << line;
    EXPECT_EQ(f.d.X, c.pen_x);
    EXPECT_EQ(f.d.Y, c.pen_y);
    EXPECT_EQ(f.d.UB_s, c.denominator);
    EXPECT_EQ(f.d.UC_s, c.numerator);
    EXPECT_EQ(f.d.FF, c.mode);
    EXPECT_EQ(f.d.JYOU, 0);
    EXPECT_EQ(f.d.AINP_s, "");
  }
}

TEST(EditorFraction, FinishingClearsTheAreaAndDrawsItStacked) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}4{Enter}3{Enter}"), End::Waiting);
  const auto after = f.AfterKey(5);
  const size_t clear = IndexOf(after, EditorFixture::Box(496, 558, 816, 606));
  ASSERT_LT(clear, after.size());
  for (const auto& drawn : {EditorFixture::Text(496, 564, 15, "３"),
                            EditorFixture::Text(496, 592, 15, "４"),
                            EditorFixture::Text(496, 576, 15, "―")})
    EXPECT_GT(IndexOf(after, drawn), clear) << drawn;
  EXPECT_EQ(EditorFixture::OfKind(after, "TEXT").size(), 3u);  // one bar cell
  EXPECT_EQ(f.d.X, 512);
  EXPECT_EQ(f.d.Y, 576);
  EXPECT_EQ(f.d.FF, 2);
  EXPECT_EQ(f.d.AINP_s, "\xDD" "3\xDD/4\xDD\xDD");
}

TEST(EditorFraction, TheLongerPartDecidesTheWidth) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}5{Enter}12{Enter}"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(504, 592, 15, "５")));
  EXPECT_EQ(f.d.X, 528);
}

// A part wider than 20 cells: the clearing reaches past its last cell, so nothing of the
// provisional drawing stays beside the finished fraction.
TEST(EditorFraction, ClearingCoversAPartWiderThanTwentyCells) {
  const std::string numerator(25, 'a');
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}1{Enter}" + numerator + "{Enter}"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Box(496, 558, 912, 606)));
  EXPECT_EQ(f.d.X, 896);
}

// Enter, Backspace on the empty numerator, Enter: the denominator keeps one end mark.
TEST(EditorFraction, ReturningToTheDenominatorDoesNotDoubleItsEndMark) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}4{Enter}{BS}{Enter}1{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.AINP_s, "\xDD" "1\xDD/4\xDD\xDD");

  EditorFixture g;  // typing more in the denominator keeps the inner mark where it stood
  ASSERT_EQ(g.Type("{F1}4{Enter}{BS}5{Enter}1{Enter}"), End::Waiting);
  EXPECT_EQ(g.d.AINP_s, "\xDD" "1\xDD/4\xDD" "5\xDD\xDD");
}

TEST(EditorFraction, RootStateAcrossAFraction) {
  struct RootCase {
    const char* keys;
    float nroot;
  };
  const RootCase cases[] = {
      {"{F1}{F3}3{Enter}", 0},             // Enter closes the small root, stays in the part
      {"{F1}{F12}3{Enter}", 2},            // a tall root does not close in a part
      {"{F1}{F12}3{Enter}1{Enter}", 0},    // the fraction ends the root it holds
      {"{F3}2{F1}3{Enter}1{Enter}", 0},    // a fraction ends an open small root
      {"{F12}2{F1}3{Enter}1{Enter}", 2},   // a tall root goes on over the fraction
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    EXPECT_EQ(f.d.NROOT, c.nroot);
  }
  EditorFixture f;
  ASSERT_EQ(f.Type("{F12}2{F1}3{Enter}1{Enter}"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Line(528, 560, 544, 560, 15)));  // over the bar
}

// Inside a part the tall root key shows the small sign, so nothing of it stands above the
// answer line's erase or across the bar; its root draws no overline while the part is typed
// and ends with the fraction like a small one, overline and all.
TEST(EditorFraction, ATallRootKeyInAPartShowsTheSmallSign) {
  struct Pair {
    const char* tall;
    const char* small;
    bool finished;
  };
  const Pair cases[] = {
      {"{F1}{F12}4", "{F1}{F3}4", false},
      {"{F1}4{Enter}{F12}3", "{F1}4{Enter}{F3}3", false},
      {"{F1}4{Enter}{F12}3{Enter}", "{F1}4{Enter}{F3}3{Enter}{Enter}", true},
      {"{F1}{F12}4{Enter}3{Enter}", "{F1}{F3}4{Enter}{Enter}3{Enter}", true},
  };
  for (const Pair& c : cases) {
    SCOPED_TRACE(c.tall);
    EditorFixture tall, small;
    ASSERT_EQ(tall.Type(c.tall), End::Waiting);
    ASSERT_EQ(small.Type(c.small), End::Waiting);
    if (c.finished) {
      EXPECT_EQ(tall.d.AINP_s, small.d.AINP_s);
      EXPECT_EQ(tall.d.NROOT, 0);
      EXPECT_EQ(EditorFixture::DifferingPixels(tall, small), 0);
      continue;
    }
    EXPECT_EQ(tall.d.NROOT, 2);
    // The small root's drawing less its overlines: every lit pixel is one the small root lit.
    int extra = 0;
    for (int y = 500; y < 660; ++y)
      for (int x = 400; x < 1000; ++x)
        if (tall.screen.PixelColour(x, y) != 0 && small.screen.PixelColour(x, y) == 0) ++extra;
    EXPECT_EQ(extra, 0);
  }
}

TEST(EditorFraction, EnterOnAnEmptyPartIsIgnored) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F1}{Enter}"), End::Waiting);
  EXPECT_EQ(f.d.FF, 3);
  EXPECT_EQ(f.d.UB_s, "");
  EditorFixture g;
  ASSERT_EQ(g.Type("{F1}4{Enter}{Enter}"), End::Waiting);
  EXPECT_EQ(g.d.FF, 1);
  EXPECT_EQ(g.d.UC_s, "");
  EXPECT_EQ(g.d.UBXO, 512);
}

}  // namespace
