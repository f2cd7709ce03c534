// Stacked fractions: parts centred over each other, the bar, and root overlines in parts.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;
using displaytest::Line;
using displaytest::Only;
using displaytest::SmallSign;
using displaytest::Text;
using Trace = std::vector<std::string>;

TEST(DrawFraction, LaysOutPartsAndBar) {
  struct Case {
    const char* text;
    Trace glyphs;  // TEXT lines at pen (100, 200)
    float xt;
  } const cases[] = {
      {"3/4", {Text(100, 188, 7, "３"), Text(100, 216, 7, "４"), Text(100, 200, 7, "―")}, 116},
      {"3ﾝ/4ﾝ", {Text(100, 188, 7, "３"), Text(100, 216, 7, "４"), Text(100, 200, 7, "―")}, 116},
      {"12/5",
       {Text(100, 188, 7, "１"), Text(116, 188, 7, "２"), Text(108, 216, 7, "５"),
        Text(100, 200, 7, "―"), Text(116, 200, 7, "―")},
       132},
      {"1/x+2",
       {Text(116, 188, 7, "１"), Text(100, 216, 7, "χ"), Text(116, 216, 7, "＋"),
        Text(132, 216, 7, "２"), Text(100, 200, 7, "―"), Text(116, 200, 7, "―"),
        Text(132, 200, 7, "―")},
       148},
      {"a^2/3",
       {Text(100, 188, 7, "ａ"), Text(116, 184, 7, "2"), Text(108, 216, 7, "３"),
        Text(100, 200, 7, "―"), Text(116, 200, 7, "―")},
       132},
      {"/", {Text(100, 200, 7, "―")}, 116},
      {"7", {Text(100, 188, 7, "７"), Text(100, 200, 7, "―")}, 116},  // no "/": empty denominator
  };
  for (const auto& c : cases) {
    DisplayFixture f;
    EXPECT_EQ(Only(f.Fraction(c.text, 100, 200), "TEXT"), c.glyphs) << c.text;
    EXPECT_EQ(f.d.XT, c.xt) << c.text;
  }
}

TEST(DrawFraction, RootInTheNumerator) {
  DisplayFixture f;
  const Trace t = f.Fraction("!2ﾝ/3", 100, 200);
  EXPECT_EQ(t, (Trace{SmallSign(100, 188, 7), Text(116, 188, 7, "２"), Text(108, 216, 7, "３"),
                      Text(100, 200, 7, "―"), Text(116, 200, 7, "―"), Line(116, 183, 132, 183, 7)}));
  EXPECT_EQ(f.d.XT, 132);
  EXPECT_EQ(f.d.X, 108);
  EXPECT_EQ(f.d.Y, 216);
  EXPECT_EQ(f.d.NROOT, 0);
  DisplayFixture g;
  EXPECT_EQ(g.Fraction("!2ﾝ/3ﾝ", 100, 200), t);
}

TEST(DrawFraction, RootOverlinesFollowTheDrawnCells) {
  struct Case {
    const char* text;
    Trace overlines;  // at pen (100, 200)
  } const cases[] = {
      // Two roots typed in one numerator and closed by one end mark: one run of 3 cells.
      {"!2!3ﾝ/5ﾝ", {Line(116, 183, 132, 183, 7), Line(132, 183, 148, 183, 7), Line(148, 183, 164, 183, 7)}},
      {"!ﾝ/2ﾝ", {Line(116, 183, 132, 183, 7)}},
      {"!x^2ﾝ/5", {Line(116, 183, 132, 183, 7), Line(132, 183, 148, 183, 7)}},
      // An exponent before the root takes no cell, nor does an end mark before it.
      {"a^2+!3ﾝ/5", {Line(164, 183, 180, 183, 7)}},
      {"3ﾝ!2ﾝ/5", {Line(132, 183, 148, 183, 7)}},
      {"!2ﾝ+!3ﾝ/5", {Line(116, 183, 132, 183, 7), Line(164, 183, 180, 183, 7)}},
      {"1/!7ﾝ", {Line(116, 211, 132, 211, 7)}},
      // A root with no end mark in its part: overlined to the end of the part.
      {"!23/4", {Line(116, 183, 132, 183, 7), Line(132, 183, 148, 183, 7)}},
      {"5/!", {Line(116, 211, 132, 211, 7)}},
  };
  for (const auto& c : cases) {
    DisplayFixture f;
    EXPECT_EQ(Only(f.Fraction(c.text, 100, 200), "LINE"), c.overlines) << c.text;
    EXPECT_EQ(f.d.NROOT, 0) << c.text;
  }
}

TEST(DrawFraction, OpenRootOnEntry) {
  DisplayFixture f;
  f.d.NROOT = 2;
  EXPECT_EQ(Only(f.Fraction("1/2", 100, 200), "LINE"), Trace{Line(100, 184, 116, 184, 7)});
  EXPECT_EQ(f.d.NROOT, 2);

  f.d.NROOT = 2;
  f.Fraction("!3ﾝ/2", 100, 200);
  EXPECT_EQ(f.d.NROOT, 0);  // a root of its own closes the enclosing one

  f.d.NROOT = 1;
  EXPECT_EQ(Only(f.Fraction("1/2", 100, 200), "LINE"), Trace{});
  EXPECT_EQ(f.d.NROOT, 0);
}

TEST(DrawFraction, KeepsRawAndDrawnParts) {
  DisplayFixture f;
  f.Fraction("ﾝa^2ﾝ/3ﾝ", 100, 200);
  EXPECT_EQ(scr::ToUtf8(f.d.RTASKAI1_s), "ﾝa^2ﾝ");
  EXPECT_EQ(scr::ToUtf8(f.d.RTASKAI2_s), "3ﾝ");
  EXPECT_EQ(f.d.TASKAI1_s, "a^2");
  EXPECT_EQ(f.d.TASKAI2_s, "3");
  EXPECT_EQ(f.d.NAGASA, 2);
  EXPECT_EQ(f.d.TBSI, 0);
  EXPECT_EQ(f.d.TBBO, 1);
}

}  // namespace
