// The renderer: where each item of an expression string lands, and the pen it leaves.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::Box;
using displaytest::DisplayFixture;
using displaytest::Line;
using displaytest::SmallSign;
using displaytest::TallSign;
using displaytest::Text;
using Trace = std::vector<std::string>;

struct Case {
  const char* text;
  Trace drawn;  // at pen (100, 200), colour 7, no root open
  float x_after;
  float nroot_after;
};

TEST(DrawExpression, DrawsItemsWhereTheNotationPutsThem) {
  const Case cases[] = {
      {"x^2+ﾀ1/2ﾀ",
       {Text(100, 200, 7, "χ"), Text(116, 196, 7, "2"), Text(132, 200, 7, "＋"),
        Text(148, 188, 7, "１"), Text(148, 216, 7, "２"), Text(148, 200, 7, "―")},
       164, 0},
      {"!2ﾝa",
       {Line(116, 195, 132, 195, 7), SmallSign(100, 200, 7), Line(116, 195, 132, 195, 7),
        Text(116, 200, 7, "２"), Text(132, 200, 7, "ａ")},
       148, 0},
      {"#ﾀ1/2ﾀﾝ",
       {TallSign(100, 200, 7), Text(116, 188, 7, "１"), Text(116, 216, 7, "２"),
        Text(116, 200, 7, "―"), Line(116, 184, 132, 184, 7)},
       132, 0},
      {"#a", {TallSign(100, 200, 7), Line(116, 184, 132, 184, 7), Text(116, 200, 7, "ａ")}, 132, 2},
      {"!ﾝ", {Line(116, 195, 132, 195, 7), SmallSign(100, 200, 7)}, 116, 0},
      // A stacked fraction ends a small root: the bar and what follows have no overline.
      {"!2ﾀ1/2ﾀ3",
       {Line(116, 195, 132, 195, 7), SmallSign(100, 200, 7), Line(116, 195, 132, 195, 7),
        Text(116, 200, 7, "２"), Text(132, 188, 7, "１"), Text(132, 216, 7, "２"),
        Text(132, 200, 7, "―"), Text(148, 200, 7, "３")},
       164, 0},
      {"aﾀb", {Text(100, 200, 7, "ａ"), Text(116, 200, 7, "ｂ")}, 132, 0},
      {"ﾀ12ﾀ",  // no "/": all numerator over an empty denominator
       {Text(100, 188, 7, "１"), Text(116, 188, 7, "２"), Text(100, 200, 7, "―"),
        Text(116, 200, 7, "―")},
       132, 0},
      {"3.5", {Text(100, 200, 7, "３"), Text(112, 200, 7, "．"), Text(116, 200, 7, "５")}, 132, 0},
      {"a b", {Text(100, 200, 7, "ａ"), Text(132, 200, 7, "ｂ")}, 148, 0},
      {"2*a/3", {Text(100, 200, 7, "２"), Text(116, 200, 7, "×"), Text(132, 200, 7, "ａ"),
                 Text(148, 200, 7, "÷"), Text(164, 200, 7, "３")}, 180, 0},
      // Two-byte characters whose second byte is that of "ﾀ", "ﾜ", "ﾝ" or "^" are characters.
      {"実ま貨／", {Text(100, 200, 7, "実"), Text(116, 200, 7, "ま"), Text(132, 200, 7, "貨"),
                   Text(148, 200, 7, "／")}, 164, 0},
      {"", {}, 100, 0},
      {"ﾝ", {}, 100, 0},
      {"aﾜ", {Text(100, 200, 7, "ａ")}, 116, 0},  // a box marker with no label is dropped
  };
  for (const Case& c : cases) {
    DisplayFixture f;
    EXPECT_EQ(f.Expression(c.text, 100, 200), c.drawn) << c.text;
    EXPECT_EQ(f.d.X, c.x_after) << c.text;
    EXPECT_EQ(f.d.Y, 200) << c.text;
    EXPECT_EQ(f.d.NROOT, c.nroot_after) << c.text;
    EXPECT_EQ(f.d.AA_s, "") << c.text;
  }
}

TEST(DrawExpression, FinalCaretAndOpenRootCarryIntoTheNextText) {
  DisplayFixture f;
  EXPECT_EQ(f.Expression("^", 100, 200), Trace{});
  EXPECT_EQ(f.d.JYOU, 1);
  EXPECT_EQ(f.d.X, 100);
  EXPECT_EQ(f.Expression("2", 100, 200), Trace{Text(100, 196, 7, "2")});

  f.Expression("!a", 100, 200);
  EXPECT_EQ(f.d.NROOT, 1);
  EXPECT_EQ(f.Expression("b", 132, 200), (Trace{Line(132, 195, 148, 195, 7), Text(132, 200, 7, "ｂ")}));
}

TEST(DrawExpression, OpenTallRootOverlinesAFraction) {
  DisplayFixture f;
  f.Expression("#a", 100, 200);
  const Trace t = f.Expression("ﾀ1/23ﾀ", 132, 200);
  EXPECT_TRUE(displaytest::Has(t, Line(132, 184, 148, 184, 7))) << displaytest::Joined(t);
  EXPECT_TRUE(displaytest::Has(t, Line(148, 184, 164, 184, 7))) << displaytest::Joined(t);
  EXPECT_EQ(f.d.NROOT, 2);
  EXPECT_EQ(f.d.X, 164);
}

// The box members as a caller leaves them for a boxed character: 32 x 18, border 15, fill 3.
struct BoxedCharacter : ::testing::Test, DisplayFixture {
  BoxedCharacter() {
    d.HABA = 32;
    d.TATE = 18;
    d.CCC2 = 15;
    d.CCC3 = 3;
    d.NAKA = 1;
  }
};

TEST_F(BoxedCharacter, UsesTheBoxMembersAndGoesOn) {
  EXPECT_EQ(Expression("ﾜ3+a", 100, 200),
            (Trace{Box(100, 200, 132, 218, 15, 3), Text(110, 200, 7, "３"), Text(132, 200, 7, "＋"),
                   Text(148, 200, 7, "ａ")}));
  EXPECT_EQ(d.X, 164);
  EXPECT_EQ(d.Y, 200);
}

TEST_F(BoxedCharacter, LabelHoldingABoxMarkerKeepsTheRestOfTheOuterString) {
  EXPECT_EQ(Expression("ﾜﾜb", 100, 200), (Trace{Box(100, 200, 132, 218, 15, 3), Text(132, 200, 7, "ｂ")}));
  EXPECT_EQ(d.X, 148);
}

}  // namespace
