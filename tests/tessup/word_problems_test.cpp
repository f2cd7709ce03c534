// Problems 9 to 14, three twin pairs of word problems written as an equation or inequality,
// through the real attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/tessup/problems.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::ExpectVerdicts;
using tessuptest::Fixture;
using tessuptest::Pick;

// The lowest value of every draw, letter choice 1 (a, b for item ①, x, y for item ②).
const std::vector<float> kLowest(6, 0.01f);

// The lines a hook run drew, each "x y colour text" in drawing order, for rows from y 300 on.
std::vector<std::string> LinesBelowTheQuestion(const Fixture& f, float first_y) {
  std::vector<std::string> lines;
  // Rows are 36 px apart from first_y up to 540 inclusive, so a first_y of 324 tries seven rows:
  // 324, 360, 396, 432, 468, 504 and 540.
  for (float y = first_y; y <= 540; y += 36)
    for (int colour : {13, 15}) {
      const drilltest::DrawnLine line = LineAt(f.trace, 80, y, colour);
      // A negative first_x is how the lookup reports nothing at that row and colour, so empty rows
      // leave no entry and the result stays short.
      if (line.first_x >= 0)
        lines.push_back(std::to_string(static_cast<int>(y)) + " " + std::to_string(colour) + " " +
                        line.text);
    }
  return lines;
}

// Each pair is typed with every draw at its lowest, and true means judged right at the first
// attempt. Forms equal in arithmetic but not stored, such as b+2=a, a=2+b or capital letters, are
// judged wrong.
TEST(TessupProblems09And10, HeightsAndChangeInThreeFormsEach) {
  ExpectVerdicts(tessup::Program(), tessup::Problem09, kLowest,
                 {{"a=b+2", true}, {"a-b=2", true}, {"a-2=b", true},
                  {"b+2=a", false}, {"a=2+b", false}, {"A=B+2", false}});
  // Putting -30x first on the right, or writing the product with an explicit *, is judged wrong.
  ExpectVerdicts(tessup::Program(), tessup::Problem10, kLowest,
                 {{"300-30x=y", true}, {"y=300-30x", true}, {"300=30x+y", true},
                  {"y=-30x+300", false}, {"300-30*x=y", false}});
  // Letter choice 2 and the highest values.
  ExpectVerdicts(tessup::Program(), tessup::Problem09, std::vector<float>(4, 0.99f),
                 {{"x=y+8", true}, {"x-8=y", true}});
  // Four draws at 0.99 take the second letter choice and the top numbers: x, y and 8 for problem
  // 9, a, b, 700 and 70 for problem 10.
  ExpectVerdicts(tessup::Program(), tessup::Problem10, std::vector<float>(4, 0.99f),
                 {{"700-70a=b", true}});
}

TEST(TessupProblem09, QuestionStepAndFiveAnswerLines) {
  Fixture f;
  // The wrong answer q is typed four times, with Space answering the prompts between the later
  // attempts. This drives the attempt loop until the hint heading and the worked answer rows have
  // been drawn.
  f.RunDrawn(tessup::Problem09, kLowest, "q{Enter}q{Enter}{Space}q{Enter}{Space}q{Enter}");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①兄の身長ａｃｍは、弟の身長ｂｃｍより２ｃｍ高い。");
  EXPECT_EQ(LineAt(f.trace, 48, 117, 11).text, "＜関係を表す式＞");
  // The explanation lines in colour 15 alternate with the three accepted forms in colour 13, one
  // row every 36 px from 324 down to 540.
  EXPECT_EQ(LinesBelowTheQuestion(f, 324),
            (std::vector<std::string>{
                "324 15 兄が弟より２ｃｍ高いのだから", "360 15 ａはｂより２大きい",
                "396 13 ａ＝ｂ＋２", "432 15 ａとｂの差が２ともいえるから",
                "468 13 ａ－ｂ＝２でもよい", "504 15 ａから２ひけばｂになるから",
                "540 13 ａ－２＝ｂでもよい"}));
}

TEST(TessupProblem10, QuestionStepAndThreeAnswerLines) {
  Fixture f;
  // A single right answer ends the first attempt. The ASSERT checks that before any drawn line is
  // read.
  f.RunDrawn(tessup::Problem10, kLowest, "300-30x=y{Enter}");
  ASSERT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text,
            "②３００円出して、３０円の鉛筆をχ本買うと、おつりはｙ円である。");
  // These are the values problem 10 leaves in X_a(33) and X_a(34) after a run with the lowest
  // draws.
  EXPECT_EQ(f.d.X_a(33), 64);
  EXPECT_EQ(f.d.X_a(34), 384);
  EXPECT_EQ(LinesBelowTheQuestion(f, 324),
            (std::vector<std::string>{
                "324 15 鉛筆χ本の代金は…３０×χ（円）", "360 15 （３００円）－（鉛筆の代金）＝（おつり）　だから",
                "396 13 ３００－３０χ＝ｙ", "432 13 ｙ＝３００－３０χでもよい",
                "468 13 ３００＝３０χ＋ｙでもよい"}));
}

// Capital letters aside, the order of terms counts here too. 30+3a>b and the reversed sign 3a+30<b
// are wrong, while the mirrored b<3a+30 is right.
TEST(TessupProblems11And12, PenCaseHeavierAndProductLessThan) {
  ExpectVerdicts(tessup::Program(), tessup::Problem11, kLowest,
                 {{"3a+30>b", true}, {"b<3a+30", true}, {"-3,3", true},
                  {"30+3a>b", false}, {"3a+30<b", false}, {"3*a+30>b", false}});
  // xy{F5}8 types the key that '[' stands for in stored forms, so it is a different relation from
  // xy<8 and is judged wrong.
  ExpectVerdicts(tessup::Program(), tessup::Problem12, kLowest,
                 {{"xy<8", true}, {"8>xy", true}, {"-3,3", true},
                  {"yx<8", false}, {"xy{F5}8", false}, {"8<xy", false}});
  // Five draws at 0.99 give the letters a and b and the bound 12.
  ExpectVerdicts(tessup::Program(), tessup::Problem12, {0.99f, 0.99f, 0.99f, 0.99f, 0.99f},
                 {{"ab<12", true}, {"12>ab", true}, {"-7,7", true}});
}

TEST(TessupProblem11, QuestionOnTwoLinesAndAHintLineUnderThePanel) {
  Fixture f;
  f.RunDrawn(tessup::Problem11, kLowest, "3a+30>b{Enter}");
  ASSERT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①１本ａｇの鉛筆３本を３０ｇのペンケースに入れると、");
  const drilltest::DrawnLine second = LineAt(f.trace, 96, 315, 15);
  EXPECT_EQ(second.text, "全体の重さはｂｇより重い。");
  EXPECT_EQ(second.first_x, 96);
  EXPECT_TRUE(DrawnAt(f.trace, 496, 153, 11)) << "the panel";
  // The question takes two lines, so nothing is found at row 324 and the first entry is the 360
  // row.
  EXPECT_EQ(LinesBelowTheQuestion(f, 324),
            (std::vector<std::string>{"360 15 鉛筆全部の重さは…３×ａ（ｇ）",
                                      "396 15 鉛筆全部とペンケースをあわせた重さは　３ａ＋３０（ｇ）",
                                      "432 13 ３ａ＋３０＞ｂ", "468 13 ｂ＜３ａ＋３０でもよい"}));
}

TEST(TessupProblems12And14, ProductQuestionStepAndAnswerLines) {
  const struct {
    drill::EntryFn start;
    const char* keys;
    const char* question;
    std::vector<std::string> below;
  } cases[] = {
      {tessup::Problem12, "xy<8{Enter}", "②χとｙの積は８未満である。",
       {"360 15 χとｙの積は…χｙ", "396 13 χｙ＜８", "432 13 ８＞χｙでもよい"}},
      {tessup::Problem14, "xy{F6}8{Enter}", "②χとｙの積は８以上である。",
       {"360 15 χとｙの積は…χｙ", "396 13 χｙ≧８", "432 13 ８≦χｙでもよい"}},
  };
  // A fresh Fixture for each case keeps the drill state problem 12 leaves from reaching problem
  // 14.
  for (const auto& c : cases) {
    Fixture f;
    // Problem 14's keys use {F6}, the key ']' stands for, as its relation sign.
    f.RunDrawn(c.start, kLowest, c.keys);
    ASSERT_TRUE(f.FinishedAtFirstAttempt()) << c.keys;
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, c.question);
    EXPECT_EQ(LinesBelowTheQuestion(f, 324), c.below);
    // Both problems leave the same values in X_a(32), X_a(33) and Y_a(38).
    EXPECT_EQ(f.d.X_a(32), 384);
    EXPECT_EQ(f.d.X_a(33), 64);
    EXPECT_EQ(f.d.Y_a(38), 540);
  }
}

TEST(TessupProblems13And14, BoxAtMostAndProductAtLeast) {
  // An answer may name the function key, {F5}, or the bracket it stands for, '['. Both 1+2a{F5}20
  // and 2a+1[20 are judged right, while the reversed 20]2a+1 is wrong.
  ExpectVerdicts(tessup::Program(), tessup::Problem13, kLowest,
                 {{"1+2a{F5}20", true}, {"2a+1[20", true}, {"20{F6}1+2a", true},
                  {"1+2a<20", false}, {"-1,1", false}, {"20]2a+1", false},
                  {"1+2*a[20", false}});
  // Here -1,1 is judged right, while for problem 13 the same string is wrong.
  ExpectVerdicts(tessup::Program(), tessup::Problem14, kLowest,
                 {{"xy{F6}8", true}, {"8{F5}xy", true}, {"-1,1", true},
                  {"xy>8", false}, {"yx]8", false}, {"xy[8", false}});
  // Problem 14 keeps its forms in the second field.
  Fixture f;
  // The run is made with no keys, so only what the start stores is checked. Problem 14 stores in
  // row 2 of TKAI_sa, leaves row 1 empty, and copies the first form into SKAI_s.
  f.RunDrawn(tessup::Problem14, kLowest);
  EXPECT_EQ(f.d.TKAI_sa(1, 1), "");
  EXPECT_EQ(f.d.TKAI_sa(2, 1), "xy]8");
  EXPECT_EQ(f.d.TKAI_sa(2, 2), "8[xy");
  EXPECT_EQ(f.d.SKAI_s, "xy]8");
}

TEST(TessupProblem13, QuestionStepAndAnswerRowsInTheirOrder) {
  Fixture f;
  f.RunDrawn(tessup::Problem13, kLowest, "1+2a{F5}20{Enter}");
  ASSERT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①重さ１ｋｇの箱に、１個２ｋｇの品物を");
  EXPECT_EQ(LineAt(f.trace, 96, 315, 15).text, "ａ個入れたら、２０ｋｇ以下になる。");
  // TKAI2_s holds the mirrored form with ']'. It is the third row drawn, shown as the second
  // accepted form.
  EXPECT_EQ(f.d.TKAI2_s, "20]1+2a");
  EXPECT_EQ(LinesBelowTheQuestion(f, 324),
            (std::vector<std::string>{"360 15 （全体の重さ）＝１＋２×ａ（ｋｇ）", "396 13 １＋２ａ≦２０",
                                      "432 13 ２０≧１＋２ａでもよい", "468 13 ２ａ＋１≦２０でもよい"}));
}

// Both starts of a pair take the same draws in the same order: problem 13's box and problem
// 14's bound from one script.
TEST(TessupTwinDraws, BothStartsOfAPairTakeTheSameDraws) {
  // Pick(v, n, low) is the draw that yields v from the n values starting at low. This script picks
  // 3 of 1..3, 4 of 2..4, 27 of 20..28, 11 of 8..12, 5 of 3..7 and 2 of 1..2.
  const std::vector<float> draws = {Pick(3, 3, 1), Pick(4, 3, 2), Pick(27, 9, 20),
                                    Pick(11, 5, 8), Pick(5, 5, 3), Pick(2, 2, 1)};
  Fixture f13, f14;
  f13.RunDrawn(tessup::Problem13, draws);
  f14.RunDrawn(tessup::Problem14, draws);
  // Problem 13 builds its box relation from the first three draws, 3, 4 and 27. Problem 14 uses
  // the fourth, 11, as its bound.
  EXPECT_EQ(f13.d.SKAI_s, "3+4x[27");
  EXPECT_EQ(f14.d.SKAI_s, "ab]11");
  // The T_a slots listed must match between the two runs; this is what makes the pair twins. With
  // this script T_a(22) is 50.
  for (int i : {1, 2, 3, 21, 22}) EXPECT_EQ(f13.d.T_a(i), f14.d.T_a(i)) << i;
  EXPECT_EQ(f14.d.T_a(22), 50);
}

}  // namespace
