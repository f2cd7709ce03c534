// Plain text: cells, raised one-byte glyphs, exponents, full stops and root signs.
#include <gtest/gtest.h>

#include "tests/display/display_support.h"

namespace {

using displaytest::DisplayFixture;
using displaytest::Line;
using displaytest::SmallSign;
using displaytest::TallSign;
using displaytest::Text;
using Trace = std::vector<std::string>;

// Cells are 16 px, and XT ends at the next free cell while X and Y stay put. A full stop takes no
// cell and is drawn 4 px left of the next one. A caret raises the next one-byte glyph by 4, as
// does a one-byte character with no full-width form ("#", "ﾍ"). After a caret, "!" is drawn as
// text instead of a sign, and a full-width character is drawn unraised. A trailing caret leaves
// JYOU 1, and empty or blank text still leaves XT at 116.
TEST(DrawPlainText, DrawsEachCharacterInItsCell) {
  struct Case {
    const char* text;
    Trace drawn;  // at pen (100, 200), colour 7
    float xt;
    float jyou_after;
  } const cases[] = {
      {"3.5", {Text(100, 200, 7, "３"), Text(112, 200, 7, "．"), Text(116, 200, 7, "５")}, 132, 0},
      {"x^2", {Text(100, 200, 7, "χ"), Text(116, 196, 7, "2")}, 132, 0},
      {"a b", {Text(100, 200, 7, "ａ"), Text(116, 200, 7, "ｂ")}, 132, 0},
      {" ", {}, 116, 0},
      {"", {}, 116, 0},
      {"^", {}, 100, 1},
      {"a^", {Text(100, 200, 7, "ａ")}, 116, 1},
      {"^^2", {Text(100, 196, 7, "2")}, 116, 0},
      {"^.", {Text(100, 196, 7, ".")}, 116, 0},
      {"#\\", {Text(100, 196, 7, "#"), Text(116, 196, 7, "\\")}, 132, 0},
      {"ﾍ2", {Text(100, 196, 7, "ﾍ"), Text(116, 200, 7, "２")}, 132, 0},
      {"５×", {Text(100, 200, 7, "５"), Text(116, 200, 7, "×")}, 132, 0},
      {"^５", {Text(100, 200, 7, "５")}, 116, 0},
      {"!", {SmallSign(100, 200, 7)}, 116, 0},
      {"√2", {SmallSign(100, 200, 7), Text(116, 200, 7, "２")}, 132, 0},
      {"^!", {Text(100, 196, 7, "!")}, 116, 0},
      {"実ま貨", {Text(100, 200, 7, "実"), Text(116, 200, 7, "ま"), Text(132, 200, 7, "貨")}, 148, 0},
  };
  for (const auto& c : cases) {
    DisplayFixture f;
    const Trace t = f.PlainText(c.text, 100, 200);
    EXPECT_EQ(t, c.drawn) << c.text;
    EXPECT_EQ(f.d.XT, c.xt) << c.text;
    EXPECT_EQ(f.d.JYOU, c.jyou_after) << c.text;
    EXPECT_EQ(f.d.X, 100) << c.text;
    EXPECT_EQ(f.d.Y, 200) << c.text;
  }
}

// The JYOU 1 left by the trailing caret raises the first glyph of the next call and is then
// cleared.
TEST(DrawPlainText, PendingExponentCarriesIntoTheNextText) {
  DisplayFixture f;
  f.PlainText("a^", 100, 200);
  EXPECT_EQ(f.PlainText("2b", 116, 200), (Trace{Text(116, 196, 7, "2"), Text(132, 200, 7, "ｂ")}));
  EXPECT_EQ(f.d.JYOU, 0);
}

// A JYOU of 2 neither raises the glyph nor is cleared.
TEST(DrawPlainText, EditorExponentStateHasNoEffect) {
  DisplayFixture f;
  f.d.JYOU = 2;
  EXPECT_EQ(f.PlainText("2", 100, 200), (Trace{Text(100, 200, 7, "２")}));
  EXPECT_EQ(f.d.JYOU, 2);
}

TEST(DrawPlainText, LeavesTextWithoutBlanksAndCounts) {
  DisplayFixture f;
  f.PlainText(" a b ", 100, 200);
  EXPECT_EQ(f.d.A_s, "ab");
  EXPECT_EQ(f.d.LE, 2);
  EXPECT_EQ(f.d.I, 3);
  EXPECT_EQ(scr::ToUtf8(f.d.B_s), "ｂ");
  f.PlainText("", 100, 200);
  EXPECT_EQ(f.d.I, 2);
  EXPECT_EQ(f.d.LE, 0);
}

// NROOT 22 turns the sign into the tall one and drops to 2; B_s is left empty.
TEST(DrawPlainText, PendingTallRootDrawsTheTallSign) {
  DisplayFixture f;
  f.d.NROOT = 22;
  EXPECT_EQ(f.PlainText("!", 100, 200), (Trace{TallSign(100, 200, 7)}));
  EXPECT_EQ(f.d.NROOT, 2);
  EXPECT_EQ(f.d.B_s, "");
  EXPECT_EQ(f.d.XT, 116);
}

// DrawRootBar draws a 16 px segment at Y - 5 from X, and DrawRootBarNext draws one from X + 16.
// DrawBigRootBar draws at Y - 16, starting at X + 16 when NROOT is 22 and at X when it is 2, with
// the start kept in X_XX. None of them moves the pen, and all use CCC1.
TEST(RootBars, SegmentsContinueTheSigns) {
  DisplayFixture f;
  f.d.X = 100;
  f.d.Y = 200;
  f.d.CCC1 = 9;
  f.TakeTrace();
  drill::DrawRootBar(f.d);
  drill::DrawRootBarNext(f.d);
  f.d.NROOT = 22;
  drill::DrawBigRootBar(f.d);
  EXPECT_EQ(f.d.X_XX, 116);
  f.d.NROOT = 2;
  drill::DrawBigRootBar(f.d);
  EXPECT_EQ(f.d.X_XX, 100);
  EXPECT_EQ(f.TakeTrace(), (Trace{Line(100, 195, 116, 195, 9), Line(116, 195, 132, 195, 9),
                                  Line(116, 184, 132, 184, 9), Line(100, 184, 116, 184, 9)}));
  EXPECT_EQ(f.d.X, 100);
  EXPECT_EQ(f.d.Y, 200);
}

// FF picks the part to close: 1 appends the end mark to UC_s and clears NROOT, and 3 appends it to
// UB_s. With FF 2 neither string gains a second mark.
TEST(CloseRootInFractionPart, EndsTheRootOfThePartBeingTyped) {
  DisplayFixture f;
  f.d.UC_s = "!2";
  f.d.UB_s = "!3";
  f.d.NROOT = 1;
  f.d.FF = 1;
  drill::CloseRootInFractionPart(f.d);
  EXPECT_EQ(scr::ToUtf8(f.d.UC_s), "!2ﾝ");
  EXPECT_EQ(scr::ToUtf8(f.d.UB_s), "!3");
  EXPECT_EQ(f.d.NROOT, 0);
  f.d.FF = 3;
  drill::CloseRootInFractionPart(f.d);
  EXPECT_EQ(scr::ToUtf8(f.d.UB_s), "!3ﾝ");
  f.d.FF = 2;
  drill::CloseRootInFractionPart(f.d);
  EXPECT_EQ(scr::ToUtf8(f.d.UC_s), "!2ﾝ");
  EXPECT_EQ(scr::ToUtf8(f.d.UB_s), "!3ﾝ");
}

}  // namespace
