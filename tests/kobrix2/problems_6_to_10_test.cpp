// kobrix2 problems 6 to 10 and the empty slots: what each start draws and accepts (one
// string each), the worked step and answer through the real attempt loop, the signed term
// strings of problems 8 to 10, and the slot table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "framework/shell/shell.h"
#include "problems/kobrix2/problems.h"
#include "problems/kobrix2/term_strings.h"
#include "screen/cp932.h"
#include "tests/kobrix2/kobrix2_fixture.h"
#include "tests/support/trace_text.h"

namespace {

using drilltest::LineAt;
using kobrix2test::Drew;
using drilltest::ExpectVerdicts;
using kobrix2test::Joined;
using kobrix2test::Kobrix2Fixture;
using kobrix2test::LetterChoice;
using kobrix2test::Pick;
using kobrix2test::Positions;

// One worked row: its text (CP932 after conversion), where and in which colour, and the
// remark beside it with the x it starts at (none when empty).
struct Row {
  const char* text;
  float y;
  int colour;
  const char* remark = "";
  float remark_x = 0;
};

// Runs the start with the draws and the answer typed: the exercise, the accepted strings
// and every worked row.
void ExpectSolved(drill::EntryFn start, const std::vector<float>& draws, const char* exercise,
                  float exercise_x, const std::string& answer, const std::vector<Row>& rows) {
  SCOPED_TRACE(answer);
  Kobrix2Fixture f;
  f.screen.ScriptRandom(draws);
  f.Run(start, answer + "{Enter}");
  const auto& t = f.trace;
  EXPECT_TRUE(Drew(t, scr::ToCp932(exercise), exercise_x, 288, 15));
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  for (const Row& r : rows) {
    EXPECT_TRUE(Drew(t, scr::ToCp932(r.text), 80, r.y, r.colour)) << r.text;
    if (*r.remark) {
      EXPECT_TRUE(Drew(t, scr::ToCp932(r.remark), r.remark_x, r.y, 11)) << r.remark;
    }
  }
  // One accepted string: problem 6 keeps it as its first part, 7 to 10 as the whole answer.
  const bool whole = f.d.IM >= 7;
  EXPECT_EQ(f.d.SKAI_s, whole ? "" : answer);
  EXPECT_EQ(f.d.TKAI1_s, whole ? answer : "");
  EXPECT_EQ(f.d.TKAI2_s, "");
}

// --- Problem 6 -----------------------------------------------------------------------------

// Set 1 of problem 6's generator is 2, 3, -5 (unshown); then set 2 and the letter.
std::vector<float> Draws06(const std::vector<int>& positions, int letter) {
  return Joined({Positions({1, 1, 1}), Positions(positions), {LetterChoice(letter)}});
}

TEST(Kobrix2Problem06, ReciprocalThenDistributedThenReduced) {
  ExpectSolved(kobrix2::Problem06, Draws06({2, 1, 1, 1}, 1), "② (-10x+14)/ﾀ2/3ﾀ", 64, "-15x+21",
               {{"=(-10x+14)*ﾀ3/2ﾀ", 342, 15, "逆数にしてかける", 336},
                {"=-10x*ﾀ3/2ﾀ+14*ﾀ3/2ﾀ", 396, 15, "分配法則で（　）をはずし、約分する", 336},
                {"=-5x*3+7*3", 450, 15},
                {"=-15x+21", 504, 13}});
  // c = -1: the letter follows a bare minus; d = 1: the factor 1 is written.
  ExpectSolved(kobrix2::Problem06, Draws06({3, 2, 3, 1}, 2), "② (-3a+6)/ﾀ3/5ﾀ", 64, "-5a+10",
               {{"=(-3a+6)*ﾀ5/3ﾀ", 342, 15}, {"=-a*5+2*5", 450, 15}, {"=-5a+10", 504, 13}});
  ExpectSolved(kobrix2::Problem06, Draws06({1, 3, 1, 2}, 1), "② (-21x+7)/ﾀ7/2ﾀ", 64, "-6x+2",
               {{"=-21x*ﾀ2/7ﾀ+7*ﾀ2/7ﾀ", 396, 15}, {"=-3x*2+1*2", 450, 15}});
}

// Unlike problems 1 to 5, no template string is accepted, though the generator's fraction
// reductions left strings of their own in TKAI1$ and TKAI2$.
TEST(Kobrix2Problem06, OnlyItsOwnAnswerIsRight) {
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem06, Draws06({2, 1, 1, 1}, 1),
                 {{"-15x+21", true},
                  {"mk", false},
                  {"-2,2", false},
                  {"21-15x", false},
                  {"-15a+21", false},
                  {"2/3", false},
                  {"3/2", false},
                  {"+3/2", false}});
}

// --- Problem 7 -----------------------------------------------------------------------------

TEST(Kobrix2Problem07, FractionTimesAMultipleOfItsDenominator) {
  ExpectSolved(kobrix2::Problem07, Joined({Positions({1, 1, 1, 1}), {LetterChoice(1)}}),
               "ﾀ5a-7/3ﾀ*6", 96, "10a-14",
               {{"=(5a-7)*ﾀ6/3ﾀ", 342, 15, "約分する", 288},
                {"=(5a-7)*2", 396, 15, "分配法則で（　）をはずす", 288},
                {"=5a*2-7*2", 450, 15},
                {"=10a-14", 504, 13}});
  ExpectSolved(kobrix2::Problem07, Joined({Positions({1, 1, 1, 2}), {LetterChoice(1)}}),
               "ﾀ5a-11/3ﾀ*6", 96, "10a-22", {{"=5a*2-11*2", 450, 15}});
  ExpectSolved(kobrix2::Problem07, Joined({Positions({2, 3, 3, 1}), {LetterChoice(2)}}),
               "ﾀ11x-2/7ﾀ*21", 96, "33x-6", {{"=(11x-2)*ﾀ21/7ﾀ", 342, 15}});
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem07,
                 Joined({Positions({1, 1, 1, 1}), {LetterChoice(1)}}),
                 {{"10a-14", true},
                  {"mk", false},
                  {"-2,2", false},
                  {"10a+(-14)", false},
                  {"-14+10a", false},
                  {"10x-14", false}});
}

// --- Problems 8 to 10 ----------------------------------------------------------------------

// Problem 8's draws: six from 1 to 9, then m (2 to 4) and n (3 to 5) again.
std::vector<float> Draws08(int m, int p, int q, int n, int r, int s, int letter) {
  return {Pick(9, 9, 1), Pick(p, 9, 1), Pick(q, 9, 1), Pick(9, 9, 1), Pick(r, 9, 1),
          Pick(s, 9, 1), Pick(m, 3, 2), Pick(n, 3, 3), LetterChoice(letter)};
}

// Problems 9 and 10 draw p, q, r, s, m, n in this order.
std::vector<float> Draws910(int p, int q, int r, int s, int m, int n, int letter) {
  return {Pick(p, 9, 2), Pick(q, 9, 1), Pick(r, 9, 2),        Pick(s, 9, 1),
          Pick(m, 3, 2), Pick(n, 3, 3), LetterChoice(letter)};
}

TEST(Kobrix2Problem08, SumOfTwoBracketProducts) {
  ExpectSolved(kobrix2::Problem08, Draws08(3, 2, 5, 4, 3, 7, 1), "3(2a+5)+4(3a+7)", 96,
               "18a+43",
               {{"=3*2a+3*5+4*3a+4*7", 342, 15, "分配法則を利用してかっこをはずす", 432},
                {"=6a+15+12a+28", 396, 15, "式を簡単にする", 352},
                {"=6a+12a+15+28", 450, 15},
                {"=18a+43", 504, 13}});
  // p = 1: the letter alone in the bracket and behind its factor.
  ExpectSolved(kobrix2::Problem08, Draws08(4, 1, 3, 5, 2, 6, 2), "4(x+3)+5(2x+6)", 96, "14x+42",
               {{"=4*x+4*3+5*2x+5*6", 342, 15},
                {"=4x+12+10x+30", 396, 15},
                {"=4x+10x+12+30", 450, 15},
                {"=14x+42", 504, 13}});
  ExpectSolved(kobrix2::Problem08, Draws08(2, 1, 1, 3, 1, 1, 1), "2(a+1)+3(a+1)", 96, "5a+5",
               {{"=2*a+2*1+3*a+3*1", 342, 15}, {"=2a+3a+2+3", 450, 15}});
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem08, Draws08(4, 1, 3, 5, 2, 6, 2),
                 {{"14x+42", true}, {"42+14x", false}, {"14a+42", false}, {"mk", false}});
}

TEST(Kobrix2Problem09, DifferenceOfTwoBracketProducts) {
  ExpectSolved(kobrix2::Problem09, Draws910(3, 4, 6, 7, 2, 5, 1), "2(3a-4)-5(-6a+7)", 96,
               "36a-43",
               {{"=2*3a+2*(-4)-5*(-6a)-5*7", 342, 15},
                {"=6a-8+30a-35", 396, 15, "式を簡単にする", 336},
                {"=6a+30a-8-35", 450, 15},
                {"=36a-43", 504, 13}});
  // p = 10 keeps both digits; q = 1 and s = 1 stay written.
  ExpectSolved(kobrix2::Problem09, Draws910(10, 1, 2, 1, 3, 3, 2), "3(10x-1)-3(-2x+1)", 96,
               "36x-6", {{"=3*10x+3*(-1)-3*(-2x)-3*1", 342, 15}});
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem09, Draws910(3, 4, 6, 7, 2, 5, 1),
                 {{"36a-43", true},
                  {"36a+(-43)", false},
                  {"-43+36a", false},
                  {"36*a-43", false},
                  {"6a-8+30a-35", false}});
}

TEST(Kobrix2Problem10, UnitFractionBeforeTheFirstBracket) {
  ExpectSolved(kobrix2::Problem10, Draws910(5, 2, 7, 9, 3, 4, 1), "ﾀ1/3ﾀ(15a-6)-4(-7a+9)", 96,
               "33a-38",
               {{"=ﾀ1/3ﾀ*15a+ﾀ1/3ﾀ*(-6)-4*(-7a)-4*9", 342, 15, "分配法則を利用してかっこをはずす",
                 544},
                {"=5a-2+28a-36", 396, 15, "式を簡単にする", 336},
                {"=5a+28a-2-36", 450, 15},
                {"=33a-38", 504, 13}});
  ExpectSolved(kobrix2::Problem10, Draws910(2, 1, 2, 1, 2, 3, 1), "ﾀ1/2ﾀ(4a-2)-3(-2a+1)", 96,
               "8a-4",
               {{"=ﾀ1/2ﾀ*4a+ﾀ1/2ﾀ*(-2)-3*(-2a)-3*1", 342, 15, "分配法則を利用してかっこをはずす",
                 528},
                {"=2a-1+6a-3", 396, 15, "式を簡単にする", 304}});
  ExpectSolved(kobrix2::Problem10, Draws910(10, 9, 10, 9, 4, 5, 2), "ﾀ1/4ﾀ(40x-36)-5(-10x+9)",
               96, "60x-54", {{"=10x-9+50x-45", 396, 15}});
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem10, Draws910(5, 2, 7, 9, 3, 4, 1),
                 {{"33a-38", true}, {"33x-38", false}, {"-38+33a", false}, {"33a+(-38)", false}});
}

// Problem 10 also lays out the three further columns and row 36 and empties the part
// alternatives; its badge shows two digits.
TEST(Kobrix2Problem10, FurtherGridAndAnswerSlots) {
  Kobrix2Fixture f;
  for (int k = 1; k <= 4; ++k) f.d.TKAI_sa(k, 2) = "old";
  f.screen.ScriptRandom(Draws910(5, 2, 7, 9, 3, 4, 1));
  kobrix2::Problem10(f.d);
  EXPECT_EQ(f.d.X_a(32), 384);
  EXPECT_EQ(f.d.X_a(33), 704);
  EXPECT_EQ(f.d.X_a(34), 1024);
  EXPECT_EQ(f.d.Y_a(36), 558);
  EXPECT_EQ(f.d.TANI_sa(3), " 　"_sj);
  EXPECT_EQ(f.d.TANI_sa(4), " 　"_sj);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.d.TKAI_sa(k, 2), "") << k;
  EXPECT_EQ(LineAt(f.trace, 4, 81, 5).text, " 10");
}

// --- Signed term strings -------------------------------------------------------------------

TEST(Kobrix2TermStrings, SignedAndCoefficientForms) {
  struct Case {
    std::vector<float> terms;  // T(1) to T(12)
    std::vector<std::pair<int, const char*>> strings;
  };
  const Case kCases[] = {
      // Problem 8: m 2, p 1, q 5, n 3, r 4, s 6.
      {{2, 1, 5, 3, 4, 6, 2, 10, 12, 18, 14, 28},
       {{21, "+2"}, {22, ""}, {23, "+5"}, {24, "+3"}, {25, "4"}, {26, "+6"},
        {28, "+10"}, {29, "+12"}, {30, "+18"}, {32, "+28"}}},
      // Problem 9: m 3, p 10, q 1, n 4, r 6, s 1.
      {{3, 10, -1, -4, -6, 1, 30, -3, 24, -4, 54, -7},
       {{21, "+3"}, {22, "10"}, {23, "(-1)"}, {24, "(-4)"}, {25, "(-6)"}, {26, "+1"},
        {28, "(-3)"}, {29, "+24"}, {30, "(-4)"}, {32, "(-7)"}}},
      // r 1 loses its coefficient in the second bracket.
      {{2, 3, 1, 3, 1, 2, 6, 2, 3, 6, 9, 8}, {{22, "3"}, {25, ""}}},
  };
  for (const auto& c : kCases) {
    Kobrix2Fixture f;
    for (int i = 1; i <= 12; ++i) f.d.T_a(i) = c.terms[i - 1];
    drill::NumbersToStrings(f.d);
    f.d.T_sa(27) = f.d.T_sa(31) = "kept";  // terms 7 and 11 have no signed form
    kobrix2::TermsToSignedStrings(f.d);
    for (const auto& [entry, text] : c.strings) EXPECT_EQ(f.d.T_sa(entry), text) << entry;
    EXPECT_EQ(f.d.T_sa(27), "kept");
    EXPECT_EQ(f.d.T_sa(31), "kept");
  }
}

// --- The slot table ------------------------------------------------------------------------

TEST(Kobrix2Slots, TenProblemsThenEmptySlots) {
  const auto& slots = *kobrix2::Program().slots;
  const drill::EntryFn kStarts[] = {kobrix2::Problem01, kobrix2::Problem02, kobrix2::Problem03,
                                    kobrix2::Problem04, kobrix2::Problem05, kobrix2::Problem06,
                                    kobrix2::Problem07, kobrix2::Problem08, kobrix2::Problem09,
                                    kobrix2::Problem10};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(slots.slot[k].start, kStarts[k - 1]) << k;
  EXPECT_EQ(slots.slot[10].step, kobrix2::Problem10Step);
  EXPECT_EQ(slots.slot[10].answer, kobrix2::Problem10Answer);
  for (int k = 11; k <= 24; ++k) {
    Kobrix2Fixture f;
    f.d.CCC1 = 4;
    EXPECT_EQ(slots.slot[k].start(f.d).entry, drill::TitleMenu);
    EXPECT_EQ(f.d.IM, k);
    EXPECT_EQ(f.d.CCC1, 7);
    EXPECT_EQ(slots.slot[k].hint, nullptr) << k;
    EXPECT_EQ(slots.slot[k].step, nullptr) << k;
    EXPECT_EQ(slots.slot[k].answer, nullptr) << k;
  }
  EXPECT_EQ(kobrix2::Program().saigo(), 10);
}

}  // namespace
