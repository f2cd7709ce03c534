// Typing on the main line: the echo of each character, root overlines, exponents, the
// field-end band and the line's right end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/answer/editor_test_fixture.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

struct EchoCase {
  const char* keys;
  std::vector<std::string> drawn;  // TEXT lines expected (colour 15)
  float pen_x;
  const char* typed;
};

TEST(EditorMainLine, EchoesEachCharacterAtThePen) {
  const EchoCase cases[] = {
      {"3.5", {EditorFixture::Text(496, 576, 15, "３"), EditorFixture::Text(508, 576, 15, "．"),
               EditorFixture::Text(512, 576, 15, "５")},
       528, "3.5"},
      {"a^2", {EditorFixture::Text(496, 576, 15, "ａ"), EditorFixture::Text(512, 572, 15, "2")},
       528, "a2"},
      // A raised "." takes a cell like any raised character.
      {"^.", {EditorFixture::Text(496, 572, 15, ".")}, 512, "."},
      // Characters with no full-width form are drawn as they are, 4 px higher.
      {"_;", {EditorFixture::Text(496, 572, 15, "_"), EditorFixture::Text(512, 572, 15, ";")},
       528, "_;"},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    for (const auto& line : c.drawn) EXPECT_TRUE(f.Traced(line)) << line;
    EXPECT_EQ(f.d.X, c.pen_x);
    EXPECT_EQ(f.d.Y, 576);
    EXPECT_EQ(f.d.FF, 2);
    EXPECT_EQ(f.d.JYOU, 0);
    EXPECT_EQ(f.d.AINP_s, c.typed);
  }
}

TEST(EditorMainLine, SmallRootDrawsItsOverlineOverEachLaterCell) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F3}2a{Enter}b"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Line(512, 571, 528, 571, 15)));
  EXPECT_TRUE(f.Traced(EditorFixture::Line(528, 571, 544, 571, 15)));
  // Enter closed the root: "b" gets no overline.
  EXPECT_TRUE(EditorFixture::OfKind(f.AfterKey(4), "LINE").empty());
  EXPECT_EQ(f.d.NROOT, 0);
  EXPECT_EQ(f.d.AINP_s, "!2ab");
}

TEST(EditorMainLine, TallRootDrawsItsOverlineSixteenAbove) {
  EditorFixture f;
  ASSERT_EQ(f.Type("{F12}3"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Line(512, 560, 528, 560, 15)));
  EXPECT_EQ(f.d.NROOT, 2);
  EXPECT_EQ(f.d.AINP_s, "!3");
}

// "^" then F12: the "!" is drawn raised and no tall sign; the root is open all the same, and
// later overlines stand over their own cells, not one cell to the right.
TEST(EditorMainLine, ARaisedTallRootKeyStillOpensTheRootInPlace) {
  EditorFixture f;
  ASSERT_EQ(f.Type("^{F12}3"), End::Waiting);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(496, 572, 15, "!")));
  EXPECT_EQ(f.d.NROOT, 2);
  const auto after_three = f.AfterKey(2);
  EXPECT_TRUE(EditorFixture::Has(after_three, EditorFixture::Line(512, 560, 528, 560, 15)));
  EXPECT_FALSE(EditorFixture::Has(after_three, EditorFixture::Line(528, 560, 544, 560, 15)));
}

TEST(EditorMainLine, ARaisePendingAtTheEndOfAnAnswerDoesNotOutliveIt) {
  EditorFixture f;
  f.Accept("3");
  f.d.TANI_sa(1) = "cm"_sj;
  ASSERT_EQ(f.Type("3^{Enter}"), End::Returned);
  EXPECT_EQ(f.d.JYOU, 0);
  // The unit after the part is drawn in its usual form, not raised.
  EXPECT_TRUE(f.Traced(EditorFixture::Text(512, 576, 15, "ｃ")));

  EditorFixture g;
  ASSERT_EQ(g.Type("3^{Ctrl-L}5"), End::Waiting);
  EXPECT_TRUE(g.Traced(EditorFixture::Text(496, 576, 15, "５")));
  EXPECT_EQ(g.d.JYOU, 0);
}

// A raise left by anything drawn before the answer is not taken by its first character.
TEST(EditorMainLine, TheEditorStartsWithNoRaisePending) {
  EditorFixture f;
  f.screen.AddKeys("5");
  f.d.JYOU = 1;
  f.d.X = 496;
  f.d.Y = 576;
  EXPECT_THROW(drill::EditAnswer(f.d), scr::ScriptExhausted);
  EXPECT_TRUE(f.Traced(EditorFixture::Text(496, 576, 15, "５")));
}

// The text after the first field goes when the pen reaches x 640 on the main line: once, not
// on every pass while the pen waits there.
TEST(EditorMainLine, FieldEndBandIsFilledWhenThePenArrives) {
  struct BandCase {
    const char* keys;
    int bands;  // fills of the band at the pen's x 640
  };
  const BandCase cases[] = {
      {"12345678", 0}, {"123456789", 1}, {"1234567890", 1}, {"1234567890{BS}", 2},
      {"123456789^", 1}, {"123456789{Left}{Space}", 1},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorFixture f;
    f.screen.SetIdlePollLimit(50);
    ASSERT_EQ(f.Type(c.keys), End::Waiting);
    const auto lines = f.Lines("LINE");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), EditorFixture::Box(640, 560, 1600, 630)),
              c.bands);
  }
}

// F1 with the pen at the field's end: the placeholder bars stay.
TEST(EditorMainLine, FieldEndBandLeavesAFractionPlaceholder) {
  EditorFixture f;
  ASSERT_EQ(f.Type("123456789{F1}"), End::Waiting);
  const auto after_f1 = f.AfterKey(10);
  EXPECT_TRUE(EditorFixture::OfKind(after_f1, "LINE").empty());
  EXPECT_TRUE(EditorFixture::Has(after_f1, EditorFixture::Text(640, 576, 15, "―")));
  EXPECT_EQ(f.d.FF, 3);
}

TEST(EditorMainLine, ThirtyEightCellsFitTheThirtyNinthAbandonsTheAttempt) {
  const std::string cells38(38, '1');
  EditorFixture f;
  f.Accept(cells38);
  ASSERT_EQ(f.Type(cells38 + "{Enter}"), End::Returned);
  EXPECT_EQ(f.d.FF, 2);

  EditorFixture g;
  g.d.JYOU = 0;
  ASSERT_EQ(g.Type(cells38 + "^1" + "{Enter}"), End::Overflow);
  EXPECT_EQ(g.d.X, 1120);
  EXPECT_EQ(g.d.AINP_s, "");
  EXPECT_EQ(g.d.JYOU, 0);
  EXPECT_EQ(g.screen.KeysLeft(), 1u);  // abandoned before the Enter was read
}

}  // namespace
