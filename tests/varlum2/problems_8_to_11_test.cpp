// varlum2 problems 8 to 11, the value of an expression once a number stands for its letter:
// the draw shared by each pair, the letter choice, the rule panel, what each start stores
// and shows, how typed answers are judged and what the hooks draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "problems/varlum2/members.h"
#include "problems/varlum2/problems.h"
#include "problems/varlum2/value_block.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/varlum2/varlum2_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::TextOps;
using drilltest::ExpectVerdicts;
using varlum2test::Pick;
using varlum2test::StartOf;
using varlum2test::Varlum2Fixture;

// Problems 8 and 9: n 2..6, m 5..9, k 2..6, then |L| 2..6, m, k, then the letter picks 1..4
// and 1..3.
std::vector<float> MinusProduct(int n, int m, int k, int abs_l, int m2, int k2, int pick1,
                                int pick2) {
  // Eight draws, in the order problems 8 and 9 make them. With (3, 7, 2, 4, 8, 3, 2, 3), set 1 is
  // b = 3 in 7 - 2b, giving 1, and set 2 is y = -4 in 8 - 3y, giving 8 + 12 = 20.
  return {Pick(n, 5, 2),  Pick(m, 5, 5),  Pick(k, 5, 2),     Pick(abs_l, 5, 2),
          Pick(m2, 5, 5), Pick(k2, 5, 2), Pick(pick1, 4, 1), Pick(pick2, 3, 1)};
}
// Problems 10 and 11: |L| of set 1, |L| of set 2, j 2..4, the letter picks.
std::vector<float> NegativeLetter(int abs_l, int abs_l2, int j, int pick1, int pick2) {
  // j times the second |L| makes problem 11's numerator, and the answer is -j: j 4 and |L| 3 give
  // 12 ÷ (-3) = -4, and j 2 and |L| 6 give 12 ÷ (-6) = -2.
  return {Pick(abs_l, 5, 2), Pick(abs_l2, 5, 2), Pick(j, 3, 2), Pick(pick1, 4, 1),
          Pick(pick2, 3, 1)};
}

// --- Letters and rule panel ----------------------------------------------------------------

// Twelve equally likely pairs of picks give the twelve ordered pairs of two different letters.
TEST(Varlum2ValueBlock, LetterChoiceGivesEveryOrderedPairOfTwoDifferentLetters) {
  // The first pick is 1..4 over abxy, and the second is 1..3 over the three letters left.
  std::set<std::string> pairs;
  for (int first = 1; first <= 4; ++first)
    for (int second = 1; second <= 3; ++second) {
      Varlum2Fixture f;
      f.screen.ScriptRandom({Pick(first, 4, 1), Pick(second, 3, 1)});
      varlum2::DrawDifferentSetLetters(f.d);
      // The first letter is the first pick's place in abxy, so a pick of 2 gives b.
      EXPECT_EQ(f.d.F_sa(1), std::string(1, "abxy"[first - 1]));
      EXPECT_NE(f.d.F_sa(1), f.d.F_sa(21));
      // X_sa(4) is still y after the choice.
      EXPECT_EQ(f.d.X_sa(4), "y") << "the last entry stays";
      EXPECT_EQ(f.d.P, second);
      pairs.insert(f.d.F_sa(1) + f.d.F_sa(21));
    }
  // 4 × 3 = 12 different pairs, so no two picks give the same pair.
  EXPECT_EQ(pairs.size(), 12u);
}

TEST(Varlum2ValueBlock, RulePanelHeadingAndTwoColumnsOfRules) {
  Varlum2Fixture f;
  // The panel is drawn on its own, with no problem started.
  varlum2::ValueRulePanel(f.d);
  const auto heading = LineAt(f.trace, 528, 72, 9);
  EXPECT_EQ(heading.text, "＜式の値の求め方＞");
  // The heading starts two 16 px cells in, at 528 + 32 = 560.
  EXPECT_EQ(heading.first_x, 560) << "two blank cells first";
  // The left column sits at x 528 with rows 27 px apart from 99; the right column sits at 928 from
  // 108.
  EXPECT_EQ(LineAt(f.trace, 528, 99, 11).text, "１代入…式の中の文字に数をあてはめること");
  EXPECT_EQ(LineAt(f.trace, 528, 126, 11).text, "２負の数を代入するときは、（　）をつける");
  EXPECT_EQ(LineAt(f.trace, 928, 108, 11).text, "３代入するときは、文字式の表し方に戻る");
  EXPECT_EQ(LineAt(f.trace, 928, 135, 11).text, "４２文字以上に代入する場合もある");
  // XI is left at the panel's left edge, 528.
  EXPECT_EQ(varlum2::M(f.d).XI, 528);
  // No trace line starts with LINE, so the panel draws no frame.
  for (const auto& line : f.trace) EXPECT_NE(line.rfind("LINE\t", 0), 0u) << "text only";
}

// --- What each start stores and shows ------------------------------------------------------

struct Stored {
  int problem;
  std::vector<float> draws;
  // Expected SKAI_s, TKAI1_s and the first TANI_sa entry; every row expects TKAI2_s to be empty.
  std::string skai, tkai1, label;  // label in UTF-8
};

TEST(Varlum2Problems8To11, EachStartStoresItsAnswersUnderItsItemLabel) {
  // Problems 8 and 9 share one set of draws: (6, 5, 6, 6, 9, 6) gives 5 - 6 × 6 = -31 and 9 - 6 ×
  // (-6) = 45. Problem 10 stores |L| both with and without +, while problem 11 has no second form.
  const Stored kStored[] = {
      {8, MinusProduct(3, 7, 2, 4, 8, 3, 2, 3), "1", "xq", " ① "},
      {9, MinusProduct(3, 7, 2, 4, 8, 3, 2, 3), "20", "xq", " ② "},
      {8, MinusProduct(2, 6, 3, 2, 5, 2, 1, 1), "0", "xq", " ① "},
      {8, MinusProduct(6, 5, 6, 6, 9, 6, 1, 1), "-31", "xq", " ① "},
      {9, MinusProduct(6, 5, 6, 6, 9, 6, 1, 1), "45", "xq", " ② "},
      {10, NegativeLetter(4, 3, 4, 1, 1), "4", "+4", " ① "},
      {10, NegativeLetter(6, 3, 4, 1, 1), "6", "+6", " ① "},
      {11, NegativeLetter(4, 3, 4, 1, 1), "-4", "", " ② "},
      {11, NegativeLetter(2, 6, 2, 1, 1), "-2", "", " ② "},
  };
  for (const Stored& c : kStored) {
    SCOPED_TRACE("problem " + std::to_string(c.problem) + ", " + c.skai);
    Varlum2Fixture f;
    // Both are preset, so the empty TKAI2_s expected below proves the start clears it.
    f.d.TKAI2_s = "left over";
    f.d.TKAI_sa(1, 2) = "left over";
    f.screen.ScriptRandom(c.draws);
    EXPECT_EQ(StartOf(c.problem)(f.d).entry, &drill::AttemptLoop);
    EXPECT_EQ(f.d.IM, c.problem);
    EXPECT_EQ(f.d.KAI, 0);
    EXPECT_EQ(f.d.SKAI_s, c.skai);
    EXPECT_EQ(f.d.TKAI1_s, c.tkai1);
    EXPECT_EQ(f.d.TKAI2_s, "");
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(0)), c.label);
    // Two full-width spaces through the _sj literal, since these answers have no unit.
    EXPECT_EQ(f.d.TANI_sa(1), "　　"_sj);
    // Every start in the table draws this frame and the instruction line.
    EXPECT_TRUE(f.Traced("LINE\t48\t59\t480\t139\t13\t2\t2\t0")) << "question frame";
    EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "次の場合に、式の値を求めなさい。");
    // These hold 234 and 378, the rows where the hook tests below find the expression and the
    // answer.
    EXPECT_EQ(f.d.Y_a(31), 234);
    EXPECT_EQ(f.d.Y_a(35), 378);
    // Unlike problem 7, there is no guidance line.
    EXPECT_FALSE(DrawnAt(f.trace, 432, 536, 11)) << "no guidance";
  }
}

TEST(Varlum2Problems08And09, ConditionsAndExpressionsOfBothSets) {
  // One draw list serves both problems, so problem 9 sees the same set 1.
  const auto draws = MinusProduct(3, 7, 2, 4, 8, 3, 2, 3);
  Varlum2Fixture f8, f9;
  f8.screen.ScriptRandom(draws);
  f8.Run(varlum2::Problem08);
  EXPECT_EQ(LineAt(f8.trace, 64, 108, 15).text, "①　ｂ＝３");
  EXPECT_EQ(LineAt(f8.trace, 64, 234, 15).text, "①７－２ｂ");
  f9.screen.ScriptRandom(draws);
  f9.Run(varlum2::Problem09);
  EXPECT_EQ(LineAt(f9.trace, 64, 108, 15).text, "②　ｙ＝－４");
  EXPECT_EQ(LineAt(f9.trace, 64, 234, 15).text, "②８－３ｙ");
  EXPECT_EQ(f9.d.T_a(1), 3) << "problem 9 draws set 1 too";
  // T_a(24) holds 12, the 3 × 4 in 8 - 3 × (-4).
  EXPECT_EQ(f9.d.T_a(24), 12);
}

TEST(Varlum2Problems8To11, TypedAnswersAreJudgedExactly) {
  const auto minus_product = MinusProduct(3, 7, 2, 4, 8, 3, 2, 3);
  // The value must be written plainly: no +, no leading zero, and no working such as 8+12. Only
  // problem 10 also takes +4, its stored second form.
  ExpectVerdicts(varlum2::Program(), StartOf(8), minus_product,
                 {{"1", true}, {"xq", true}, {"+1", false}, {"01", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(9), minus_product,
                 {{"20", true}, {"xq", true}, {"+20", false}, {"8+12", false}, {"-20", false}});
  const auto negative_letter = NegativeLetter(4, 3, 4, 1, 1);
  ExpectVerdicts(varlum2::Program(), StartOf(10), negative_letter,
                 {{"4", true}, {"+4", true}, {"-4", false}, {"04", false}, {"(4)", false}});
  // Problem 11 takes only -4: not bracketed, and not as 12 over -3 typed through F1.
  ExpectVerdicts(varlum2::Program(), StartOf(11), negative_letter,
                 {{"-4", true},
                  {"4", false},
                  {"+4", false},
                  {"(-4)", false},
                  {"{F1}-3{Enter}12{Enter}", false}});
}

// --- Hooks ---------------------------------------------------------------------------------

TEST(Varlum2Problem08, StepPutsTheNumberInAndRemarksOnTheProduct) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(MinusProduct(3, 7, 2, 4, 8, 3, 2, 3));
  ASSERT_TRUE(f.FirstAttemptRight(varlum2::Problem08, "1{Enter}"));
  EXPECT_EQ(LineAt(f.trace, 528, 72, 9).text, "＜式の値の求め方＞");
  // The substitution line is at x 112, row 270; the working goes on at x 80 from row 306 in steps
  // of 36.
  EXPECT_EQ(LineAt(f.trace, 112, 270, 15).text, "ｂ＝３を代入すると");
  EXPECT_EQ(LineAt(f.trace, 80, 306, 15).text, "＝７－２×３");
  const auto remark = LineAt(f.trace, 80, 306, 11);
  EXPECT_EQ(remark.text, "－２ｂ＝－２×ｂ");
  // XI1 is 176, that is 80 plus the six 16 px cells of ＝７－２×３, and the remark starts 48 px further
  // on, at 224.
  EXPECT_EQ(remark.first_x, 224) << "48 px behind the six cells of the line";
  EXPECT_EQ(varlum2::M(f.d).XI1, 176);
  EXPECT_EQ(varlum2::M(f.d).YI1, 306);
  EXPECT_EQ(LineAt(f.trace, 80, 342, 15).text, "＝７－６");
  EXPECT_EQ(LineAt(f.trace, 80, 378, 13).text, "＝１");
}

// Problem 9 has no step hook, so the substitution is drawn with the answer.
TEST(Varlum2Problem09, WholeWorkingComesWithTheAnswerHook) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(MinusProduct(3, 7, 2, 4, 8, 3, 2, 3));
  ASSERT_TRUE(f.FirstAttemptRight(varlum2::Problem09, "20{Enter}"));
  EXPECT_EQ(LineAt(f.trace, 928, 108, 11).text, "３代入するときは、文字式の表し方に戻る");
  EXPECT_EQ(LineAt(f.trace, 112, 270, 15).text, "ｙ＝－４を代入すると");
  EXPECT_EQ(LineAt(f.trace, 80, 306, 15).text, "＝８－３×（－４）");
  const auto remark = LineAt(f.trace, 80, 306, 11);
  EXPECT_EQ(remark.text, "－３ｙ＝－３×ｙ");
  // ＝８－３×（－４） takes nine cells, so 80 + 144 = 224, and adding 48 gives 272.
  EXPECT_EQ(remark.first_x, 272);
  EXPECT_EQ(LineAt(f.trace, 80, 342, 15).text, "＝８＋１２");
  EXPECT_EQ(LineAt(f.trace, 80, 378, 13).text, "＝２０");
}

TEST(Varlum2Problem09, ASecondWrongAnswerAddsNothing) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(MinusProduct(3, 7, 2, 4, 8, 3, 2, 3));
  f.Run(varlum2::Problem09, "+20{Enter}");
  // The panel heading's text starts at 560, after its two blank cells.
  EXPECT_TRUE(DrawnAt(f.trace, 560, 72, 9)) << "the panel after the first";
  f.TakeTrace();
  // A second wrong answer: with no step hook, nothing is drawn between rows 234 and 499.
  f.Run(drill::AttemptLoop, "19{Enter}");
  EXPECT_EQ(f.d.KAI, 2);
  for (const auto& op : TextOps(f.trace))
    EXPECT_FALSE(op.y >= 234 && op.y < 500) << "drawn at " << op.x << "," << op.y << ": " << op.text;
  // The third attempt brings the answer.
  f.Run(drill::AttemptLoop, "0{Enter}");
  EXPECT_EQ(LineAt(f.trace, 80, 378, 13).text, "＝２０");
}

TEST(Varlum2Problems10And11, NegativeLetterQuestionsAndWorking) {
  const auto draws = NegativeLetter(4, 3, 4, 1, 1);
  Varlum2Fixture f10;
  f10.screen.ScriptRandom(draws);
  // +4 passes on the first try as the stored second form.
  ASSERT_TRUE(f10.FirstAttemptRight(varlum2::Problem10, "+4{Enter}"));
  EXPECT_EQ(LineAt(f10.trace, 64, 108, 15).text, "①　ａ＝－４");
  EXPECT_EQ(LineAt(f10.trace, 64, 234, 15).text, "①－ａ");
  EXPECT_EQ(LineAt(f10.trace, 112, 270, 15).text, "ａ＝－４を代入すると");
  EXPECT_EQ(LineAt(f10.trace, 224, 306, 11).text, "－ａ＝－１×ａ");
  EXPECT_EQ(LineAt(f10.trace, 80, 306, 15).text, "＝－１×（－４）");
  EXPECT_EQ(LineAt(f10.trace, 80, 342, 13).text, "＝４");

  Varlum2Fixture f11;
  f11.screen.ScriptRandom(draws);
  ASSERT_TRUE(f11.FirstAttemptRight(varlum2::Problem11, "-4{Enter}"));
  EXPECT_EQ(LineAt(f11.trace, 64, 108, 15).text, "②　ｂ＝－３");
  // 12 stacked over b behind the label and a blank cell.
  EXPECT_TRUE(DrawnAt(f11.trace, 96, 222, 15)) << "numerator";
  // The bar sits on the expression row, 234, with the numerator 12 px above it; b sits 8 px
  // further in, one cell centred under two.
  EXPECT_EQ(LineAt(f11.trace, 96, 222, 15).text, "１２");
  EXPECT_EQ(LineAt(f11.trace, 96, 234, 15).text, "――");
  EXPECT_EQ(LineAt(f11.trace, 104, 250, 15).text, "ｂ");
  EXPECT_EQ(LineAt(f11.trace, 80, 270, 15).text, "＝１２÷ｂ");
  EXPECT_EQ(LineAt(f11.trace, 112, 306, 15).text, "ｂ＝－３を代入すると");
  EXPECT_EQ(LineAt(f11.trace, 80, 342, 15).text, "＝１２÷（－３）");
  EXPECT_EQ(LineAt(f11.trace, 80, 378, 13).text, "＝－４");
}

}  // namespace
