// varlum2 problems 12 to 17, the last of the value problems: squares of a negative number and
// of a negative fraction, and two letters at once. What each start stores and shows, the
// signed-value answers with the third form built from set 1, how typed answers are judged and
// what the hooks draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/varlum2/problems.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/varlum2/varlum2_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::ExpectVerdicts;
using varlum2test::Pick;
using varlum2test::StartOf;
using varlum2test::Varlum2Fixture;

// Draws in start order. Problems 12, 13: |L| of both sets, then the letter picks 1..4, 1..3.
std::vector<float> Squares(int abs_l, int abs_l2, int pick1, int pick2) {
  // The four values are fed to ScriptRandom in this order, so it must match the order in which the
  // starts of problems 12 and 13 draw. For example, Squares(3, 5, 1, 1) makes problem 12 answer 9,
  // which is (−3) squared from set 1. It makes problem 13 answer −25, which is minus 5 squared
  // from set 2.
  return {Pick(abs_l, 5, 2), Pick(abs_l2, 5, 2), Pick(pick1, 4, 1), Pick(pick2, 3, 1)};
}
// Problems 14, 15: |L| of set 1, the places of q in 2, 3, 5, 7 and of p in what is left
// (the three other primes, then 1), the letter picks.
std::vector<float> FractionSquares(int abs_l, int q_place, int p_place, int pick1, int pick2) {
  // With FractionSquares(6, 2, 1, 1, 2), q_place 2 picks 3 from 2, 3, 5, 7. p_place 1 then picks 2
  // from what is left (2, 5, 7, then 1). Problem 15 therefore answers −4/9, and problem 14 answers
  // 6 squared, which is 36.
  return {Pick(abs_l, 5, 2), Pick(q_place, 4, 1), Pick(p_place, 4, 1), Pick(pick1, 4, 1),
          Pick(pick2, 3, 1)};
}
// Problems 16, 17: A, B, k, m of set 1, |A|, B, k, m of set 2, the pair pick 1..2.
std::vector<float> TwoLetters(std::vector<int> set1, std::vector<int> set2, int pair) {
  // With set 1 {4, 3, 3, 5}, a is 4 and b is 3, so problem 16's 3a+5b gives 12+15 = 27. With set 2
  // {3, 2, 4, 5}, x is −3 and y is 2, so problem 17's 4x−5y gives −12−10 = −22. The pair pick
  // decides which problem gets which letters.
  return {Pick(set1[0], 5, 2), Pick(set1[1], 5, 1), Pick(set1[2], 3, 2), Pick(set1[3], 3, 5),
          Pick(set2[0], 5, 2), Pick(set2[1], 5, 1), Pick(set2[2], 5, 2), Pick(set2[3], 3, 5),
          Pick(pair, 2, 1)};
}

// --- What each start stores ----------------------------------------------------------------

struct Stored {
  int problem;
  std::vector<float> draws;
  // The third form tkai2 comes from set 1 even for the problems that ask about set 2, as in
  // "--3,-3" for problem 13.
  std::string skai, tkai1, tkai2, label;  // label in UTF-8
};

TEST(Varlum2Problems12To17, EachStartStoresTheSignedValueAndTheThirdFormOfSetOne) {
  const Stored kStored[] = {
      {12, Squares(3, 5, 1, 1), "9", "+9", "--3,-3", " ① "},
      {12, Squares(2, 6, 1, 1), "4", "+4", "--2,-2", " ① "},
      {13, Squares(3, 5, 1, 1), "-25", "", "--3,-3", " ② "},
      {13, Squares(6, 6, 4, 3), "-36", "", "--6,-6", " ② "},
      {14, FractionSquares(6, 2, 1, 1, 2), "36", "+36", "--6,-6", " ① "},
      {15, FractionSquares(6, 2, 1, 1, 2), "-4/9", "", "--6,-6", " ② "},
      {15, FractionSquares(4, 4, 4, 1, 1), "-1/49", "", "--4,-4", " ② "},   // p = 1, q = 7
      {15, FractionSquares(2, 1, 3, 1, 1), "-49/4", "", "--2,-2", " ② "},   // 7 over 2
      {16, TwoLetters({4, 3, 3, 5}, {3, 2, 4, 5}, 1), "27", "+27", "-4,4", " ① "},
      {16, TwoLetters({2, 1, 2, 5}, {2, 1, 2, 5}, 1), "9", "+9", "-2,2", " ① "},
      {16, TwoLetters({6, 5, 4, 7}, {2, 1, 2, 5}, 1), "59", "+59", "-6,6", " ① "},
      {17, TwoLetters({4, 3, 3, 5}, {3, 2, 4, 5}, 1), "-22", "", "-4,4", " ① "},
      {17, TwoLetters({2, 1, 2, 5}, {6, 5, 6, 7}, 2), "-71", "", "-2,2", " ① "},
      {17, TwoLetters({2, 1, 2, 5}, {2, 1, 2, 5}, 2), "-9", "", "-2,2", " ① "},
  };
  for (const Stored& c : kStored) {
    SCOPED_TRACE("problem " + std::to_string(c.problem) + ", " + c.skai);
    Varlum2Fixture f;
    // These are seeded with leftovers so the test can show that the start overwrites the stored
    // form, even with "", and clears the point table.
    f.d.TKAI_sa(1, 2) = "left over";
    f.d.G_a(10, 2) = 5;
    f.screen.ScriptRandom(c.draws);
    // A start hands control on by returning the attempt loop as its next entry.
    EXPECT_EQ(StartOf(c.problem)(f.d).entry, &drill::AttemptLoop);
    EXPECT_EQ(f.d.IM, c.problem);
    EXPECT_EQ(f.d.KAI, 0);
    EXPECT_EQ(f.d.SKAI_s, c.skai);
    EXPECT_EQ(f.d.TKAI_sa(1, 2), c.tkai1);
    EXPECT_EQ(f.d.TKAI1_s, c.tkai1);
    EXPECT_EQ(f.d.TKAI2_s, c.tkai2);
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(0)), c.label);
    // The other three labels stay the same whatever the draws.
    EXPECT_EQ(f.d.TANI_sa(1), "　　"_sj);
    EXPECT_EQ(f.d.TANI_sa(2), "  ");
    EXPECT_EQ(f.d.TANI_sa(3), " 　"_sj);
    EXPECT_EQ(f.d.G_a(10, 2), 0) << "the point table is cleared";
    EXPECT_FALSE(DrawnAt(f.trace, 432, 536, 11)) << "no guidance";
  }
}

// Only the stored texts pass. An unreduced fraction, a decimal, a bracketed value or a doubled
// sign is wrong even when its value matches.
TEST(Varlum2Problems12To17, TypedAnswersAreJudgedExactly) {
  const auto squares = Squares(3, 5, 1, 1);
  ExpectVerdicts(varlum2::Program(), StartOf(12), squares,
                 {{"9", true}, {"+9", true}, {"--3,-3", true}, {"-9", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(13), squares,
                 {{"-25", true}, {"--3,-3", true}, {"25", false}, {"+25", false},
                  {"(-25)", false}, {"--5,-5", false}});
  const auto fractions = FractionSquares(6, 2, 1, 1, 2);
  ExpectVerdicts(varlum2::Program(), StartOf(14), fractions,
                 {{"36", true}, {"+36", true}, {"-36", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(15), fractions,
                 {{"-4/9", true},
                  {"-{F1}9{Enter}4{Enter}", true},
                  {"--6,-6", true},
                  {"4/9", false},
                  {"-8/18", false},
                  {"+-4/9", false},
                  {"-0.44", false}});
  const auto two_letters = TwoLetters({4, 3, 3, 5}, {3, 2, 4, 5}, 1);
  ExpectVerdicts(varlum2::Program(), StartOf(16), two_letters,
                 {{"27", true}, {"+27", true}, {"-4,4", true}, {"-27", false}});
  ExpectVerdicts(varlum2::Program(), StartOf(17), two_letters,
                 {{"-22", true}, {"-4,4", true}, {"22", false}, {"+22", false}, {"(-22)", false}});
}

// --- Draws ---------------------------------------------------------------------------------

// The sixteen equally likely pairs of places give sixteen different numbers -p/q: q never 1,
// p never q, and every fraction already in lowest terms.
TEST(Varlum2Problems14And15, SixteenNegativeFractions) {
  std::set<std::string> shown;
  // Each of the 4 by 4 place pairs is run once, so every equally likely outcome of the two picks
  // is covered.
  for (int q_place = 1; q_place <= 4; ++q_place)
    for (int p_place = 1; p_place <= 4; ++p_place) {
      Varlum2Fixture f;
      f.screen.ScriptRandom(FractionSquares(2, q_place, p_place, 1, 1));
      f.Run(varlum2::Problem15);
      // T_a(21) holds the numerator already negated, so it is negated back to compare it with q.
      const float p = -f.d.T_a(21), q = f.d.T_a(22);
      EXPECT_NE(q, 1);
      EXPECT_NE(p, q);
      // Squaring can only keep a fraction in lowest terms when p and q share no factor, so these
      // checks together with the count of sixteen prove that no two pairs collide.
      EXPECT_EQ(f.d.T_a(23), p * p);
      EXPECT_EQ(f.d.T_a(24), q * q);
      shown.insert(scr::ToUtf8(f.d.RAB_sa(1)));
    }
  EXPECT_EQ(shown.size(), 16u);
  // The place pair (1, 3) gives 7 over 2, and (4, 4) gives 1 over 7; each must show exactly once.
  EXPECT_EQ(shown.count("-ﾀ7/2ﾀ"), 1u);
  EXPECT_EQ(shown.count("-ﾀ1/7ﾀ"), 1u);
}

TEST(Varlum2Problems16And17, ThePairPickGivesEachProblemTheOtherPairOfLetters) {
  // F_sa(1) and F_sa(2) hold set 1's letters, and F_sa(21) and F_sa(22) hold set 2's. Pick 1 gives
  // problem 16 a and b, and pick 2 swaps the pairs.
  const std::pair<int, std::string> kPairs[] = {{1, "abxy"}, {2, "xyab"}};
  for (const auto& [pair, letters] : kPairs) {
    Varlum2Fixture f;
    f.screen.ScriptRandom(TwoLetters({4, 3, 3, 5}, {3, 2, 4, 5}, pair));
    f.Run(varlum2::Problem16);
    EXPECT_EQ(f.d.F_sa(1) + f.d.F_sa(2) + f.d.F_sa(21) + f.d.F_sa(22), letters);
  }
}

// --- Questions and hooks -------------------------------------------------------------------

TEST(Varlum2Problems12And13, QuestionsThenOnlyThePanelAfterAWrongFirstAnswer) {
  Varlum2Fixture f12;
  f12.screen.ScriptRandom(Squares(3, 5, 1, 1));
  // The wrong "-9" ends the first attempt, so the rule panel is drawn but the worked lines at y
  // 270 and 306 are not.
  f12.Run(varlum2::Problem12, "-9{Enter}");
  // This question frame is 139 px tall; problems 14 and 15 draw theirs at 148 to leave room for a
  // stacked fraction.
  EXPECT_TRUE(f12.Traced("LINE\t48\t59\t480\t139\t13\t2\t2\t0"));
  EXPECT_EQ(LineAt(f12.trace, 64, 72, 15).text, "次の場合に、式の値を求めなさい。");
  EXPECT_EQ(LineAt(f12.trace, 64, 108, 15).text, "①　ａ＝－３");
  EXPECT_EQ(LineAt(f12.trace, 64, 234, 15).text, "①ａ2");
  EXPECT_EQ(f12.d.FF, 1);
  EXPECT_EQ(LineAt(f12.trace, 528, 72, 9).text, "＜式の値の求め方＞");
  EXPECT_FALSE(DrawnAt(f12.trace, 112, 270, 15)) << "no step yet";
  EXPECT_FALSE(DrawnAt(f12.trace, 80, 306, 15));

  Varlum2Fixture f13;
  f13.screen.ScriptRandom(Squares(3, 5, 1, 1));
  // After a right first answer the worked answer fills rows 36 px apart, from the substitution at
  // y 270 down to the result at y 378. Only the result is drawn in colour 13.
  ASSERT_TRUE(f13.FirstAttemptRight(varlum2::Problem13, "-25{Enter}"));
  EXPECT_EQ(LineAt(f13.trace, 64, 72, 15).text, "次の場合に、それぞれの式の値を求めなさい。");
  EXPECT_EQ(LineAt(f13.trace, 64, 108, 15).text, "②　ｂ＝－５");
  EXPECT_EQ(LineAt(f13.trace, 64, 234, 15).text, "②－ｂ2");
  EXPECT_EQ(LineAt(f13.trace, 112, 270, 15).text, "ｂ＝－５を代入すると");
  EXPECT_EQ(LineAt(f13.trace, 80, 306, 15).text, "＝－１×（－５）2");
  // The colour-11 remark shares row 306 with the working but begins at x 272, to the right of it.
  const auto remark = LineAt(f13.trace, 80, 306, 11);
  EXPECT_EQ(remark.text, "－ｂ2＝－１×ｂ×ｂ");
  EXPECT_EQ(remark.first_x, 272);
  EXPECT_EQ(LineAt(f13.trace, 80, 342, 15).text, "＝－１×（－５）×（－５）");
  EXPECT_EQ(LineAt(f13.trace, 80, 378, 13).text, "＝－２５");
}

TEST(Varlum2Problem12, WorkedAnswerMultipliesTheBracketedNumber) {
  Varlum2Fixture f;
  f.screen.ScriptRandom(Squares(3, 5, 1, 1));
  ASSERT_TRUE(f.FirstAttemptRight(varlum2::Problem12, "+9{Enter}"));
  // Problem 12 keeps the bracket around the negative number through both steps, so (−3)×(−3) gives
  // the positive 9.
  EXPECT_EQ(LineAt(f.trace, 80, 306, 15).text, "＝（－３）2");
  EXPECT_EQ(LineAt(f.trace, 80, 342, 15).text, "＝（－３）×（－３）");
  EXPECT_EQ(LineAt(f.trace, 80, 378, 13).text, "＝９");
}

TEST(Varlum2Problems14And15, TheNegatedNumberAndTheStackedFraction) {
  const auto draws = FractionSquares(6, 2, 1, 1, 2);
  Varlum2Fixture f14;
  f14.screen.ScriptRandom(draws);
  ASSERT_TRUE(f14.FirstAttemptRight(varlum2::Problem14, "36{Enter}"));
  EXPECT_TRUE(f14.Traced("LINE\t48\t59\t480\t148\t13\t2\t2\t0"));
  EXPECT_EQ(LineAt(f14.trace, 64, 234, 15).text, "①（－ａ）2");
  // Problem 14 writes the negation of −6 with braces before squaring, giving 6 squared and then
  // 36.
  EXPECT_EQ(LineAt(f14.trace, 80, 306, 15).text, "＝｛－（－６）｝2");
  EXPECT_EQ(LineAt(f14.trace, 80, 342, 15).text, "＝６2");
  EXPECT_EQ(LineAt(f14.trace, 80, 378, 13).text, "＝３６");

  Varlum2Fixture f15;
  f15.screen.ScriptRandom(draws);
  ASSERT_TRUE(f15.FirstAttemptRight(varlum2::Problem15, "-4/9{Enter}"));
  EXPECT_TRUE(f15.Traced("LINE\t48\t59\t480\t148\t13\t2\t2\t0"));
  // "②　x=-" and 2 over 3 behind it: numerator 12 px above the bar, denominator 16 below.
  EXPECT_EQ(LineAt(f15.trace, 64, 108, 15).text, "②　χ＝－―");
  EXPECT_EQ(LineAt(f15.trace, 144, 96, 15).text, "２");
  EXPECT_EQ(LineAt(f15.trace, 144, 124, 15).text, "３");
  EXPECT_EQ(LineAt(f15.trace, 64, 234, 15).text, "②－χ2");
  EXPECT_TRUE(DrawnAt(f15.trace, 112, 270, 15)) << "the substitution";
  // On this row the fraction sits inside the bracket, so its working starts one row lower than
  // problem 13's.
  EXPECT_EQ(LineAt(f15.trace, 80, 342, 15).text, "＝－１×（－―）2");
  const auto remark = LineAt(f15.trace, 80, 342, 11);
  EXPECT_EQ(remark.text, "－χ2＝－１×χ×χ");
  EXPECT_EQ(remark.first_x, 272);
  EXPECT_TRUE(DrawnAt(f15.trace, 80, 414, 15)) << "the product";
  // The answer's bar is at y 486, with numerator 4 at 474 and denominator 9 at 502. These are the
  // same 12 px and 16 px offsets as the question's fraction.
  EXPECT_EQ(LineAt(f15.trace, 80, 486, 13).text, "＝－―");
  EXPECT_EQ(LineAt(f15.trace, 112, 474, 13).text, "４");
  EXPECT_EQ(LineAt(f15.trace, 112, 502, 13).text, "９");
}

TEST(Varlum2Problems16And17, ConditionsExpressionsAndWorking) {
  // These draws are the ones worked out for TwoLetters above, and pair pick 1 gives problem 16 a
  // and b and problem 17 x and y.
  const auto draws = TwoLetters({4, 3, 3, 5}, {3, 2, 4, 5}, 1);
  Varlum2Fixture f16;
  f16.screen.ScriptRandom(draws);
  ASSERT_TRUE(f16.FirstAttemptRight(varlum2::Problem16, "27{Enter}"));
  EXPECT_EQ(LineAt(f16.trace, 64, 108, 15).text, "①　ａ＝４，ｂ＝３");
  EXPECT_EQ(LineAt(f16.trace, 64, 234, 15).text, "①３ａ＋５ｂ");
  EXPECT_EQ(LineAt(f16.trace, 112, 270, 15).text, "ａ＝４，ｂ＝３を代入すると");
  EXPECT_EQ(LineAt(f16.trace, 80, 306, 15).text, "＝３×４＋５×３");
  EXPECT_EQ(LineAt(f16.trace, 80, 342, 15).text, "＝１２＋１５");
  EXPECT_EQ(LineAt(f16.trace, 80, 378, 13).text, "＝２７");

  Varlum2Fixture f17;
  f17.screen.ScriptRandom(draws);
  ASSERT_TRUE(f17.FirstAttemptRight(varlum2::Problem17, "-22{Enter}"));
  EXPECT_EQ(LineAt(f17.trace, 64, 72, 15).text, "次の場合に、式の値を求めなさい。");
  // Only x is negative here, because set 2's A is drawn as a size and the start gives it the minus
  // sign.
  EXPECT_EQ(LineAt(f17.trace, 64, 108, 15).text, "①　χ＝－３，ｙ＝２");
  EXPECT_EQ(LineAt(f17.trace, 64, 234, 15).text, "①４χ－５ｙ");
  EXPECT_EQ(LineAt(f17.trace, 80, 306, 15).text, "＝４×（－３）－５×２");
  EXPECT_EQ(LineAt(f17.trace, 80, 342, 15).text, "＝－１２－１０");
  EXPECT_EQ(LineAt(f17.trace, 80, 378, 13).text, "＝－２２");
}

}  // namespace
