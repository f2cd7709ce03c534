// kobrix2 problems 1 to 5 run through the real attempt loop, answer editor and judge on the
// headless screen: what each start draws and accepts, the method panel, the worked step and
// the worked answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "problems/kobrix2/members.h"
#include "problems/kobrix2/problems.h"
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
using kobrix2test::Typed;

// --- Problems 1 and 2 ----------------------------------------------------------------------

// m, p, q of set 1, then set 2 (-m, p, -q) and the letter choice.
std::vector<float> Draws12(int m, int p, int q, int m2, int p2, int q2, int letter) {
  // The second set's p is picked among 9 values instead of 8, so only it can reach 10, which
  // CoefficientTenMovesTheRemark below relies on.
  return {Pick(m, 8, 2),  Pick(p, 8, 2),  Pick(q, 8, 2),       Pick(m2, 8, 2),
          Pick(p2, 9, 2), Pick(q2, 8, 2), LetterChoice(letter)};
}

// Letter choice 1 gives set 1 the letter a, so m, p, q = 3, 4, 5 show 3(4a+5) and the expected
// answer is 3*4=12 and 3*5=15, letter term first.
TEST(Kobrix2Problem01, ExerciseStepAndAnswer) {
  Kobrix2Fixture f;
  f.screen.ScriptRandom(Draws12(3, 4, 5, 2, 2, 2, 1));
  f.Run(kobrix2::Problem01, "12a+15{Enter}");
  const auto& t = f.trace;
  EXPECT_TRUE(Drew(t, "  3(4a+5)", 64, 288, 15));
  EXPECT_EQ(LineAt(t, 64, 288, 15).first_x, 96) << "two blank cells before the multiplier";
  EXPECT_TRUE(Drew(t, "次の計算をしなさい。"_sj, 64, 72, 15));
  EXPECT_TRUE(Drew(t, "2x+3 のように文字の項を先に入力"_sj, 432, 536, 11));
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  // The step is white (15) and the worked answer below it is colour 13, each 54 units lower than
  // the line before.
  EXPECT_TRUE(Drew(t, "=3*4a+3*5", 80, 342, 15));
  EXPECT_TRUE(Drew(t, "分配法則を使う"_sj, 288, 342, 11));
  EXPECT_TRUE(Drew(t, "=12a+15", 80, 396, 13));
  EXPECT_EQ(f.d.TKAI_sa(1, 1), "12a+15");
  // BuiltAnswer reads SKAI$ first, so this value is what the every-seed test types for problem 1.
  EXPECT_EQ(f.d.SKAI_s, "12a+15");
  EXPECT_EQ(f.d.TKAI1_s, "mk");
  // The template is built from m, so m = 3 gives -3,3.
  EXPECT_EQ(f.d.TKAI2_s, "-3,3");
  EXPECT_EQ(f.d.TANI_sa(0), "  ");
  EXPECT_EQ(f.d.TANI_sa(1), "　　"_sj);
  EXPECT_EQ(f.d.TANI_sa(2), "  ");
  EXPECT_EQ(f.d.KOTAE_SU, 1);
  EXPECT_EQ(f.d.WX2, 448);
  EXPECT_EQ(f.d.WY2, 99);
  EXPECT_EQ(f.d.Y_a(35), 504);
}

TEST(Kobrix2Problem01, OnlyTheLetterTermFirstAndTheTemplatesAreRight) {
  // Spacing is ignored, but term order, letter case, the letter itself and leaving the bracket
  // unexpanded all fail.
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem01, Draws12(3, 4, 5, 2, 2, 2, 1),
                 {{"12a+15", true},
                  {"12a + 15", true},
                  {"mk", true},
                  {"-3,3", true},
                  {"15+12a", false},
                  {"12A+15", false},
                  {"12x+15", false},
                  {"3(4a+5)", false}});
}

// Choice 2 swaps the letters, so set 1 uses x; the trace shows it as χ in full width while the
// typed answer is a plain x.
TEST(Kobrix2Problem01, LetterXIsShownAsChiAndTypedPlain) {
  Kobrix2Fixture f;
  f.screen.ScriptRandom(Draws12(9, 9, 9, 2, 2, 2, 2));
  f.Run(kobrix2::Problem01, "81x+81{Enter}");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "９（９χ＋９）");
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
}

// Problem 2 shows set 2: m2 = 5 is negated and q2 = 4 is subtracted, giving (3x-4)*(-5), with x
// because choice 1 gives set 2 that letter.
TEST(Kobrix2Problem02, SecondSetWithTheFirstSetsTemplate) {
  Kobrix2Fixture f;
  f.screen.ScriptRandom(Draws12(7, 2, 2, 5, 3, 4, 1));
  f.Run(kobrix2::Problem02, "-15x+20{Enter}");
  const auto& t = f.trace;
  EXPECT_TRUE(Drew(t, "  (3x-4)*(-5)", 64, 288, 15));
  EXPECT_EQ(LineAt(t, 64, 288, 15).first_x, 96);
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_TRUE(Drew(t, "=3x*(-5)-4*(-5)", 80, 342, 15));
  // The remark starts 64 units after the step, which runs 16 units a character: 80 + 15*16 + 64 =
  // 384.
  EXPECT_TRUE(Drew(t, "分配法則を使う"_sj, 384, 342, 11));
  EXPECT_TRUE(Drew(t, "=-15x+20", 80, 396, 13));
  EXPECT_EQ(f.d.TKAI2_s, "-7,7") << "from the first set, which problem 2 does not show";
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem02, Draws12(7, 2, 2, 5, 3, 4, 1),
                 {{"-7,7", true}, {"mk", true}, {"20-15x", false}, {"-15a+20", false}});
}

// The step has one character more than in the test above, "10a" instead of "3x", so the remark
// moves 16 units right, from 384 to 400.
TEST(Kobrix2Problem02, CoefficientTenMovesTheRemark) {
  Kobrix2Fixture f;
  f.screen.ScriptRandom(Draws12(2, 2, 2, 5, 10, 4, 2));
  f.Run(kobrix2::Problem02, "-50a+20{Enter}");
  EXPECT_TRUE(Drew(f.trace, "=10a*(-5)-4*(-5)", 80, 342, 15));
  EXPECT_TRUE(Drew(f.trace, "分配法則を使う"_sj, 400, 342, 11));
}

// --- Problems 3 and 4 ----------------------------------------------------------------------

struct FractionCase {
  // The positions feed Positions, so each entry chooses a list place, not a value.
  std::vector<int> positions;  // of the set the problem shows
  int letter;                  // the letter choice
  const char* exercise;
  const char* step;
  // A fraction here takes the width of its longer part, so "=ﾀ3/2ﾀ*(-2a)+ﾀ3/2ﾀ*14" spans 13
  // characters: 80 + 13*16 + 64 = 352.
  float remark_x;
  const char* worked;
  // The answer is typed, then expected as the last drawn line and as SKAI$.
  std::string answer;
};

// Runs the start with the draws and the case's answer typed: all is drawn where it belongs.
void ExpectFractionProblem(drill::EntryFn start, const std::vector<float>& draws,
                           const FractionCase& c, const std::string& templated) {
  // Every call of this helper runs inside a loop of cases, so the answer labels any failure.
  SCOPED_TRACE(c.answer);
  Kobrix2Fixture f;
  f.screen.ScriptRandom(draws);
  f.Run(start, c.answer + "{Enter}");
  const auto& t = f.trace;
  EXPECT_TRUE(Drew(t, scr::ToCp932(c.exercise), 64, 288, 15));
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_TRUE(Drew(t, scr::ToCp932(c.step), 80, 342, 15));
  EXPECT_TRUE(Drew(t, "分配法則で（　）をはずし、約分する"_sj, c.remark_x, 342, 11));
  // The worked line is white here; only the final answer line, one row lower, uses colour 13.
  EXPECT_TRUE(Drew(t, scr::ToCp932(c.worked), 80, 396, 15));
  EXPECT_TRUE(Drew(t, "=" + c.answer, 80, 450, 13));
  EXPECT_EQ(f.d.SKAI_s, c.answer);
  // The template comes from the first set's T$(1), even when the problem shows the second set.
  EXPECT_EQ(f.d.TKAI2_s, templated);
}

// The three kinds, one time in three each: r = 1 (a bare minus before the letter in the
// worked answer), s = 1 (the product with 1 written), neither. Set 2 is 5, 2, 3, 7.
TEST(Kobrix2Problem03, ThreeKindsOfDraw) {
  // Problem 3 shows set 1; the second group of positions fixes set 2 so the template stays -3,3 in
  // every case.
  const FractionCase kCases[] = {
      {{2, 1, 3, 2}, 1, "  ﾀ3/2ﾀ(-2a+14)", "=ﾀ3/2ﾀ*(-2a)+ﾀ3/2ﾀ*14", 352,
       "=3*(-a)+3*7", "-3a+21"},
      {{2, 1, 1, 2}, 1, "  ﾀ3/2ﾀ(-10a+2)", "=ﾀ3/2ﾀ*(-10a)+ﾀ3/2ﾀ*2", 352,
       "=3*(-5a)+3*1", "-15a+3"},
      {{2, 2, 1, 1}, 2, "  ﾀ3/5ﾀ(-10x+35)", "=ﾀ3/5ﾀ*(-10x)+ﾀ3/5ﾀ*35", 368,
       "=3*(-2x)+3*7", "-6x+21"},
  };
  for (const auto& c : kCases)
    ExpectFractionProblem(
        kobrix2::Problem03,
        Joined({Positions(c.positions), Positions({3, 1, 1, 1}), {LetterChoice(c.letter)}}), c,
        "-3,3");
}

// Set 1 is 5, 2, 3, 7 (problem 4 does not show it; its T$(1) makes the template).
TEST(Kobrix2Problem04, NegativeFractionAndItsSignsCarriedByTheStrings) {
  // Here the shown set is set 2, whose fraction is negative; the fixed first group of positions
  // gives set 1 a leading 5, hence the template -5,5.
  const FractionCase kCases[] = {
      {{1, 1, 1, 1}, 1, "  -ﾀ2/3ﾀ(-15x+21)", "=-ﾀ2/3ﾀ*(-15x)-ﾀ2/3ﾀ*21", 384,
       "=-2*(-5x)-2*7", "10x-14"},
      {{1, 1, 3, 1}, 1, "  -ﾀ2/3ﾀ(-3x+15)", "=-ﾀ2/3ﾀ*(-3x)-ﾀ2/3ﾀ*15", 368,
       "=-2*(-x)-2*5", "2x-10"},
      {{1, 1, 1, 2}, 1, "  -ﾀ2/3ﾀ(-15x+3)", "=-ﾀ2/3ﾀ*(-15x)-ﾀ2/3ﾀ*3", 368,
       "=-2*(-5x)-2*1", "10x-2"},
      {{2, 1, 1, 1}, 2, "  -ﾀ3/2ﾀ(-10a+14)", "=-ﾀ3/2ﾀ*(-10a)-ﾀ3/2ﾀ*14", 384,
       "=-3*(-5a)-3*7", "15a-21"},
  };
  for (const auto& c : kCases)
    ExpectFractionProblem(
        kobrix2::Problem04,
        Joined({Positions({3, 1, 1, 1}), Positions(c.positions), {LetterChoice(c.letter)}}), c,
        "-5,5");
  // Besides order and letter, writing the constant as +(-14) is rejected.
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem04,
                 Joined({Positions({3, 1, 1, 1}), Positions({1, 1, 1, 1}), {LetterChoice(1)}}),
                 {{"10x-14", true},
                  {"mk", true},
                  {"-5,5", true},
                  {"-14+10x", false},
                  {"10x+(-14)", false},
                  {"10a-14", false}});
}

// --- Problem 5 -----------------------------------------------------------------------------

TEST(Kobrix2Problem05, QuotientOfEachTermAndTheRemarkBehindTheStep) {
  struct Case {
    std::vector<int> positions;
    const char* exercise;
    const char* step;
    float remark_x;
    std::string answer;
  };
  // Problem 5 draws only three values for the set it shows, so its positions have three entries.
  const Case kCases[] = {
      {{2, 1, 1}, "① (6a-15)/3", "=ﾀ6a/3ﾀ-ﾀ15/3ﾀ", 240, "2a-5"},
      {{2, 1, 3}, "① (6a-3)/3", "=ﾀ6a/3ﾀ-ﾀ3/3ﾀ", 224, "2a-1"},
      {{4, 3, 2}, "① (35a-21)/7", "=ﾀ35a/7ﾀ-ﾀ21/7ﾀ", 256, "5a-3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    const std::vector<float> draws =
        Joined({Positions(c.positions), Positions({1, 1, 1, 1}), {LetterChoice(1)}});
    Kobrix2Fixture f;
    f.screen.ScriptRandom(draws);
    f.Run(kobrix2::Problem05, c.answer + "{Enter}");
    const auto& t = f.trace;
    EXPECT_TRUE(Drew(t, scr::ToCp932(c.exercise), 64, 288, 15));
    // Unlike problems 1 and 2, the exercise line begins at 64 with the item mark, with no blank
    // cells before it.
    EXPECT_EQ(LineAt(t, 64, 288, 15).first_x, 64) << "the item mark first";
    EXPECT_TRUE(f.FinishedAtFirstAttempt());
    EXPECT_TRUE(Drew(t, scr::ToCp932(c.step), 80, 342, 15));
    EXPECT_TRUE(Drew(t, "分配法則で（　）をはずし、約分する"_sj, c.remark_x, 342, 11));
    EXPECT_TRUE(Drew(t, "=" + c.answer, 80, 396, 13));
    // The template depends on the draw, so it is built from T$(1) as the run left it.
    ExpectVerdicts(kobrix2::Program(), kobrix2::Problem05, draws,
                   {{"mk", true},
                    {"-" + f.d.T_sa(1) + "," + f.d.T_sa(1), true},
                    {"-5+2a", false}});
  }
  // An unreduced quotient or the unexpanded exercise itself is wrong too.
  ExpectVerdicts(kobrix2::Program(), kobrix2::Problem05,
                 Joined({Positions({2, 1, 1}), Positions({1, 1, 1, 1}), {LetterChoice(1)}}),
                 {{"2a+(-5)", false}, {"(6a-15)/3", false}, {"2x-5", false}});
}

// --- The method panel, the first hint of every problem ---------------------------------------

// A wrong first attempt draws the five lines of the panel and waits for Space; the worked
// lines wait for later attempts.
TEST(Kobrix2MethodPanel, WrongFirstAttemptShowsThePanelThenWaitsForSpace) {
  // No random values are scripted, so each start draws freely; "0" is wrong whatever it draws.
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    Kobrix2Fixture f;
    f.Run(kobrix2::Program().slots->slot[k].start, "0{Enter}");
    EXPECT_EQ(f.d.KAI, 1);
    EXPECT_EQ(f.d.FF, 1);
    const auto& t = f.trace;
    EXPECT_TRUE(Drew(t, "<文字式と数の乗法・除法>"_sj, 48, 117, 11));
    EXPECT_TRUE(Drew(t, "① かける順序を変えて、数どうしを計算する"_sj, 64, 153, 13));
    EXPECT_TRUE(Drew(t, "② 分数の形に表し、約分する"_sj, 64, 180, 11));
    EXPECT_TRUE(Drew(t, "③ ( )があるときは、分配法則を利用してかっこをはずす"_sj, 64, 207, 13));
    EXPECT_TRUE(Drew(t, "m(a+b)=ma+mb", 128, 234, 11));
    // Besides the glyph check, the whole line as read back from the trace holds the full-width
    // forms of the text.
    EXPECT_EQ(LineAt(t, 64, 207, 13).text, "③（）があるときは、分配法則を利用してかっこをはずす");
    EXPECT_EQ(LineAt(t, 128, 234, 11).text, "ｍ（ａ＋ｂ）＝ｍａ＋ｍｂ");
    // The Space prompt is matched as one exact trace line, so its place, size and colour are
    // checked at once.
    const auto prompt =
        std::find(t.begin(), t.end(), "TEXT\t568\t630\t1\t1\t13\tスペース　キーを押す");
    EXPECT_NE(prompt, t.end());
    // An empty line at the step's place shows the first hint stopped at the panel.
    EXPECT_TRUE(LineAt(t, 80, 342, 15).text.empty()) << "no worked step yet";
    EXPECT_EQ(kobrix2::M(f.d).XI, 16);
    EXPECT_EQ(kobrix2::M(f.d).YI, 108);
  }
}

}  // namespace
