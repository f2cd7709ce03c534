// kobrix1 problems 1 to 8: terms, coefficients in two fields, like terms and collecting
// terms, run through the real attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "problems/kobrix1/members.h"
#include "problems/kobrix1/problems.h"
#include "problems/kobrix1/program.h"
#include "problems/kobrix1/term_strings.h"
#include "screen/cp932.h"
#include "tests/kobrix1/linear_fixture.h"
#include "tests/support/trace_text.h"

namespace {

using kobrix1test::KeysFor;
using kobrix1test::LinearFixture;
using kobrix1test::Pick;
using kobrix1test::Picks;
using kobrix1test::Typed;
using drilltest::ExpectVerdicts;

using drilltest::DrawnAt;
using drilltest::LineAt;

using drill::Drill;

// --- Term strings --------------------------------------------------------------------------

// Each patch over T(1..5) = 3, 1, -1, 0, -4, from the strings NumbersToStrings writes.
TEST(Kobrix1TermStrings, EachPatchTestsTheNumberExactly) {
  // Each case names a patch, runs it on the fixture's drill and lists the strings T$(1..5) must
  // hold afterwards, one per input value.
  struct Case {
    const char* patch;
    std::function<void(Drill&)> apply;
    std::vector<std::string> strings;
  };
  // Traced on the inputs: SignPrefix writes "+3" and "+1" but leaves "0" unsigned. UnitCoefficient
  // turns 1 into the given prefix ("" or "+") and -1 into "-", while 3, 0 and -4 keep their
  // digits. ZeroTerm blanks only the entry whose value is 0.
  const Case cases[] = {
      {"sign prefix", [](Drill& d) { kobrix1::SignPrefix(d, 1, 5); },
       {"+3", "+1", "-1", "0", "-4"}},
      {"leading plus after the prefix",
       [](Drill& d) {
         // The prefix runs first so that DropLeadingPlus has a "+" to remove. The expected strings
         // come back to those of NumbersToStrings alone, so the drop leaves "-1", "0" and "-4" as
         // they were.
         kobrix1::SignPrefix(d, 1, 5);
         for (int i = 1; i <= 5; ++i) kobrix1::DropLeadingPlus(d, i);
       },
       {"3", "1", "-1", "0", "-4"}},
      {"unit coefficient, leading", [](Drill& d) { kobrix1::UnitCoefficient(d, 1, 5, ""); },
       {"3", "", "-", "0", "-4"}},
      {"unit coefficient, signed", [](Drill& d) { kobrix1::UnitCoefficient(d, 1, 5, "+"); },
       {"3", "+", "-", "0", "-4"}},
      {"zero term",
       [](Drill& d) {
         for (int i = 1; i <= 5; ++i) kobrix1::ZeroTerm(d, i);
       },
       {"3", "1", "-1", "", "-4"}},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case, so the strings one patch leaves cannot feed the next case.
    LinearFixture f;
    const float values[] = {3, 1, -1, 0, -4};
    for (int i = 1; i <= 5; ++i) f.d.T_a(i) = values[i - 1];
    // Every patch edits the strings NumbersToStrings writes, so the numbers must go through it
    // before the patch runs.
    drill::NumbersToStrings(f.d);
    c.apply(f.d);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.d.T_sa(i), c.strings[i - 1]) << c.patch << " " << i;
    // T(6) is never set, so NumbersToStrings writes "0" there; a patch that reached past index 5
    // would change it.
    EXPECT_EQ(f.d.T_sa(6), "0") << c.patch << ": nothing outside the range";
  }
}

// --- Problems 1 and 2: terms ---------------------------------------------------------------

// Draws in start order: k 2..7, m 2..7, the letter pair 1 (a, b) or 2 (x, y).
std::vector<float> TermDraws(int k, int m, int pair) {
  // The start takes the scripted draws in the order given, so this order must match the order in
  // which it draws. Each Pick gives the draw that yields the wanted value for a range of the
  // stated width and low end: 6 values from 2, or 2 values from 1.
  return {Pick(k, 6, 2), Pick(m, 6, 2), Pick(pair, 2, 1)};
}

// With k 5, m 3 and pair 1 the question reads 5a-b-3, where the coefficient of b is -1 and shows
// only as its sign.
TEST(Kobrix1Problem01, QuestionGuidanceAndTheStoredTerms) {
  LinearFixture f;
  // The script must be set before Run, because the start takes its draws while it runs.
  f.screen.ScriptRandom(TermDraws(5, 3, 1));
  f.Run(kobrix1::Problem01);
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "５ａ－ｂ－３の項を求めなさい。");
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).first_x, 64);
  // Asked from x 160, the text resumes at 176: one 16 px cell is left blank after the expression.
  EXPECT_EQ(LineAt(f.trace, 160, 72, 15).first_x, 176) << "one blank cell after the expression";
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "項と項の間は，で区切る");
  EXPECT_EQ(f.d.SKAI_s, "5a,-b,-3");
  // The two templates are accepted besides SKAI$ in the verdict test below; "-5,5" follows the
  // drawn k of 5.
  EXPECT_EQ(f.d.TKAI1_s, "mk");
  EXPECT_EQ(f.d.TKAI2_s, "-5,5");
  // T$(2) holds the unit coefficient -1 as "-" alone, while T$(12) keeps it as "-1".
  EXPECT_EQ(f.d.T_sa(2), "-");
  EXPECT_EQ(f.d.T_sa(12), "-1");
  EXPECT_EQ(f.d.TANI_sa(0), "  ");
  // Y(33) holds the row of the last answer line the hooks draw. It is 360 here and 396 in problem
  // 2, where the stacked fraction pushes that line one step down.
  EXPECT_EQ(f.d.Y_a(33), 360);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(f.d.G_a(i, 2), 0);
}

TEST(Kobrix1Problem01, OnlyTheTermsInOrderWithCommasAndTheTemplatesAreRight) {
  const auto p = kobrix1::Problem01;
  // Each pair is a typed text and whether the first attempt ends right. The wrong ones check the
  // comma separators, term order, an explicit 1, dropped signs and the letter's case.
  ExpectVerdicts(kobrix1::Program(), p, TermDraws(5, 3, 1),
                 {{"5a,-b,-3", true}, {"mk", true}, {"-5,5", true}, {"5a-b-3", false},
                  {"-b,5a,-3", false}, {"5a,-1b,-3", false}, {"5a,b,3", false},
                  {"5A,-b,-3", false}});
}

TEST(Kobrix1Problem01, HooksShowTheExamplePanelTheSumAndTheTerms) {
  LinearFixture f;
  // RightAt runs the start with the draws, types the keys and returns whether the first attempt
  // ended right; what the hooks drew stays in f.trace.
  EXPECT_TRUE(f.RightAt(kobrix1::Problem01, TermDraws(5, 3, 1), "5a,-b,-3{Enter}"));
  const auto& t = f.trace;
  EXPECT_EQ(LineAt(t, 48, 153, 11).text, "＜項＞");
  EXPECT_EQ(LineAt(t, 80, 189, 13).text, "項…＋（加法の記号）で結ばれた、１つ１つの数や文字式");
  EXPECT_EQ(LineAt(t, 80, 216, 11).text, "例　χ－４ｙ＋２＝χ＋（－４ｙ）＋２　だから");
  EXPECT_EQ(LineAt(t, 96, 243, 11).text, "　　項は、χ，－４ｙ，２");
  EXPECT_EQ(LineAt(t, 96, 288, 15).text, "５ａ－ｂ－３");
  EXPECT_EQ(LineAt(t, 80, 324, 15).text, "＝５ａ＋（－ｂ）＋（－３）");
  EXPECT_EQ(LineAt(t, 80, 360, 13).text, "項は、５ａ，－ｂ，－３");
  // Asked from 128, the first character stands at 144: the terms follow after one blank cell.
  EXPECT_EQ(LineAt(t, 128, 360, 13).first_x, 144) << "the terms behind one blank cell";
  EXPECT_EQ(kobrix1::M(f.d).XI, 16);
  EXPECT_EQ(kobrix1::M(f.d).YI, 144);
}

// With pair 2 the first term is x over 5. It is right typed as x/5 or 1/5x, as text or through F1,
// while "mk", which problem 1 accepts, is wrong here.
TEST(Kobrix1Problem02, FractionTermTypedEitherWayOrAsOneOverK) {
  struct Case {
    std::string typed;
    bool by_f1, right;
  };
  const Case cases[] = {{"x/5,y,-3", false, true},   {"x/5,y,-3", true, true},
                        {"1/5x,y,-3", false, true},  {"1/5x,y,-3", true, true},
                        {"-5,5", false, true},       {"x/5,+y,-3", false, false},
                        {"y,x/5,-3", false, false},  {"x/5,y,3", false, false},
                        {"mk", false, false}};
  for (const auto& c : cases) {
    LinearFixture f;
    EXPECT_EQ(f.RightAt(kobrix1::Problem02, TermDraws(5, 3, 2), KeysFor(c.typed, c.by_f1)),
              c.right)
        << c.typed << (c.by_f1 ? " through F1" : "");
  }
}

// The numerator of the stacked fraction stands 12 px above its row and the denominator 16 px
// below, e.g. 60 and 88 around row 72. The worked rows stand 54 px apart: 288, 342, 396.
TEST(Kobrix1Problem02, StackedFractionInQuestionStepAndAnswerRows54Apart) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem02, TermDraws(5, 3, 2), "x/5,y,-3{Enter}"));
  const auto& t = f.trace;
  EXPECT_EQ(f.d.SKAI_s, "x/5,y,-3");
  // SKAI$ and TKAI1$ hold the two spellings of the fraction term, which is why both were right
  // above.
  EXPECT_EQ(f.d.TKAI1_s, "1/5x,y,-3");
  // Here the unit coefficient of y follows another term, so T$(2) is "+" rather than the "-" of
  // problem 1.
  EXPECT_EQ(f.d.T_sa(2), "+");
  EXPECT_EQ(LineAt(t, 96, 60, 15).text, "χ") << "numerator 12 px above the line, at x 96";
  EXPECT_EQ(LineAt(t, 96, 88, 15).text, "５");
  EXPECT_EQ(LineAt(t, 112, 72, 15).text, "＋ｙ－３の項を求めなさい。");
  EXPECT_EQ(LineAt(t, 48, 153, 11).text, "＜項＞");
  EXPECT_FALSE(DrawnAt(t, 80, 216, 11)) << "no example in problem 2";
  EXPECT_EQ(LineAt(t, 112, 288, 15).text, "＋ｙ－３");
  EXPECT_EQ(LineAt(t, 112, 342, 15).text, "＋ｙ＋（－３）");
  // On the answer row the fraction bar stands in line at 396 while χ sits 12 px above at 384, so
  // the row's text shows the bar in place of the term.
  EXPECT_EQ(LineAt(t, 80, 396, 13).text, "項は―，ｙ，－３") << "a blank cell, then the bar";
  EXPECT_EQ(LineAt(t, 128, 384, 13).text, "χ");
  EXPECT_EQ(LineAt(t, 144, 396, 13).text, "，ｙ，－３");
  EXPECT_EQ(f.d.Y_a(33), 396);
}

// --- Problems 3 and 4: coefficients in two fields ------------------------------------------

// A field mark (colour 8) or the verdict (colour 5) as the trace records it.
std::string Circle(float x, float y, float r, int colour) {
  // The coordinates are cut to whole numbers, as the trace writes them; the trailing fields are
  // the fixed rest of a circle's trace line.
  return "CIRCLE\t" + std::to_string(static_cast<int>(x)) + "\t" +
         std::to_string(static_cast<int>(y)) + "\t" + std::to_string(static_cast<int>(r)) + "\t" +
         std::to_string(colour) + "\t1\t0\t1\t-1";
}

// Problem 3 asks for two coefficients in two fields, each ended by Enter; the draws give 3a-b-5.
TEST(Kobrix1Problem03, EachFieldIsMarkedAndBothRightIsRight) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem03, TermDraws(3, 5, 1), "3{Enter}-1{Enter}"));
  // Field ① ends at x 512 after the one-cell "3", and its circle stands 8 px back at 504. The
  // verdict circle is 24 px right of field ②'s start at 560.
  EXPECT_TRUE(f.Traced(Circle(504, 585, 15, 8))) << "field ① behind the 3";
  EXPECT_TRUE(f.Traced(Circle(584, 584, 22, 5))) << "verdict 24 px right of field ②'s start";
  // SKAI$ joins the fields' texts with nothing between them, so "3" and "-1" give "3-1".
  EXPECT_EQ(f.d.SKAI_s, "3-1");
  EXPECT_EQ(f.d.TKAI_sa(2, 1), "-1");
  EXPECT_EQ(f.d.KOTAE_SU, 2);
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "３ａ－ｂ－５について、");
  EXPECT_EQ(LineAt(f.trace, 64, 108, 15).text, "①ａの係数　　②ｂの係数を求めなさい。");
  EXPECT_EQ(LineAt(f.trace, 48, 153, 11).text, "＜係数＞");
  EXPECT_EQ(LineAt(f.trace, 80, 189, 13).text, "係数…文字を含む項の数の部分");
  // Asked from 80, the row carries on into part ②, so the text from 400 is its tail.
  EXPECT_EQ(LineAt(f.trace, 80, 288, 15).text, "①３ａ＝３×ａ②－ｂ＝－１×ｂ");
  EXPECT_EQ(LineAt(f.trace, 400, 288, 15).text, "②－ｂ＝－１×ｂ");
  EXPECT_EQ(LineAt(f.trace, 80, 360, 13).text, "①３②－１");
  EXPECT_EQ(LineAt(f.trace, 400, 360, 13).text, "②－１");
}

TEST(Kobrix1Problems03And04, AFieldOnlyCountsWhenItIsRight) {
  struct Case {
    drill::EntryFn start;
    std::string keys;
    bool right;
  };
  // Field ② must be "-1" exactly, since "1" and a bare "-" fail. Problem 4's first field takes the
  // fraction typed as 1/3 or entered through F1.
  const Case cases[] = {
      {kobrix1::Problem03, "3{Enter}-1{Enter}", true},
      {kobrix1::Problem03, "3{Enter}1{Enter}", false},
      {kobrix1::Problem03, "3{Enter}-{Enter}", false},
      // The joined texts equal SKAI$, "mk" and "-3,3", but each field drew a cross.
      {kobrix1::Problem03, "3-{Enter}1{Enter}", false},
      {kobrix1::Problem03, "m{Enter}k{Enter}", false},
      {kobrix1::Problem03, "-3,{Enter}3{Enter}", false},
      {kobrix1::Problem04, "1/3{Enter}1{Enter}", true},
      {kobrix1::Problem04, "{F1}3{Enter}1{Enter}{Enter}1{Enter}", true},
      {kobrix1::Problem04, "1/3{Enter}+1{Enter}", false},
      {kobrix1::Problem04, "a/3{Enter}1{Enter}", false},
      {kobrix1::Problem04, "3{Enter}1{Enter}", false},
  };
  for (const auto& c : cases) {
    LinearFixture f;
    EXPECT_EQ(f.RightAt(c.start, TermDraws(3, 5, 1), c.keys), c.right) << c.keys;
  }
}

// The two lines of a colour-8 field cross ending at pen x (on the answer line, y 576).
std::vector<std::string> Cross(int x) {
  // The two diagonals span 32 px centred on x, from the answer line's top at 576 down to 603, one
  // falling and one rising.
  const std::string a = std::to_string(x - 16), b = std::to_string(x + 16);
  return {"LINE\t" + a + "\t576\t" + b + "\t603\t8\t0\t-1\t0",
          "LINE\t" + a + "\t603\t" + b + "\t576\t8\t0\t-1\t0"};
}

// Traced from x 496: "3" ends at 512 and its circle is at 504. Field ② starts 48 px later at 560,
// and its "1" ends at 576, where the cross is centred. "3-" ends at 528, so ② runs from 576 to
// 592. "a/3" ends at 544, so ② starts at 592 and its circle is at 600.
TEST(Kobrix1Problems03And04, EachFieldGetsACircleOrACross) {
  struct Case {
    drill::EntryFn start;
    std::string keys;
    std::vector<std::string> marks;  // in trace order
  };
  // Field ① is typed from x 496; field ② behind it and "　②　" (three cells).
  const Case cases[] = {
      {kobrix1::Problem03, "3{Enter}1{Enter}", {Circle(504, 585, 15, 8), Cross(576)[0]}},
      {kobrix1::Problem03, "3-{Enter}1{Enter}", {Cross(528)[0], Cross(592)[0]}},
      {kobrix1::Problem04, "a/3{Enter}1{Enter}", {Cross(544)[0], Circle(600, 585, 15, 8)}},
  };
  for (const auto& c : cases) {
    LinearFixture f;
    EXPECT_FALSE(f.RightAt(c.start, TermDraws(3, 5, 1), c.keys));
    std::vector<std::string> marks;
    // Only colour-8 marks are kept: the circles, and of each cross only the line ending at y 603
    // just before its colour. So every cross counts once, and the expected lists use Cross(x)[0].
    for (const auto& line : f.trace)
      if (line.find("\t8\t") != std::string::npos &&
          (line.rfind("CIRCLE", 0) == 0 || line.find("\t603\t8") != std::string::npos))
        marks.push_back(line);
    EXPECT_EQ(marks, c.marks) << c.keys;
  }
}

// With pair 2, problem 4 asks about x over 3 and y. The first field needs 1/3, three cells from
// 496 to 544, so its circle stands at 536.
TEST(Kobrix1Problem04, OneOverKInTheFirstFieldAndStackedWorkedLines) {
  LinearFixture f;
  EXPECT_TRUE(f.RightAt(kobrix1::Problem04, TermDraws(3, 5, 2), "1/3{Enter}1{Enter}"));
  EXPECT_TRUE(f.Traced(Circle(536, 585, 15, 8))) << "field ① behind 1/3 (1÷3, three cells)";
  // "1/3" and "1" joined with nothing between them give "1/31".
  EXPECT_EQ(f.d.SKAI_s, "1/31");
  EXPECT_EQ(LineAt(f.trace, 112, 72, 15).text, "＋ｙ－５について、");
  EXPECT_EQ(LineAt(f.trace, 64, 108, 15).text, "①χの係数　　②ｙの係数を求めなさい。");
  EXPECT_EQ(LineAt(f.trace, 400, 288, 15).text, "②ｙ＝１×ｙ");
  // The stacked lines around row 288 stand at 276 and 304, 12 px above and 16 below, as in problem
  // 2's question.
  EXPECT_EQ(LineAt(f.trace, 112, 276, 15).text, "χ１") << "① x over 3 = 1 over 3 on the step";
  EXPECT_EQ(LineAt(f.trace, 112, 304, 15).text, "３３");
  EXPECT_EQ(LineAt(f.trace, 112, 288, 15).text, "―＝―×χ②ｙ＝１×ｙ");
  EXPECT_EQ(LineAt(f.trace, 112, 348, 13).text, "１") << "① 1 over 3 on the answer";
  EXPECT_EQ(LineAt(f.trace, 112, 376, 13).text, "３");
  EXPECT_EQ(LineAt(f.trace, 400, 360, 13).text, "②１");
}

// --- Problems 5 and 6: like terms ----------------------------------------------------------

// Draws 7, 5 (set 1), 4, 4 (set 2: -4 and 4, raised to 5).
const std::vector<float> kLikeTermDraws = Picks({7, 5, 4, 4}, 9, 2);

// Both problems take the same four draws and store both sets; problem 5 shows set 1 and problem 6
// shows set 2.
TEST(Kobrix1Problems05And06, BothSetsFromFourDrawsEachShowingItsOwn) {
  LinearFixture f5, f6;
  f5.screen.ScriptRandom(kLikeTermDraws);
  f5.Run(kobrix1::Problem05);
  f6.screen.ScriptRandom(kLikeTermDraws);
  f6.Run(kobrix1::Problem06);
  for (auto* f : {&f5, &f6}) {
    EXPECT_EQ(f->d.T_sa(1) + f->d.T_sa(2) + f->d.T_sa(3), "7+512");
    // The tie of 4 and 4 raises the second to 5, so -4x+5x sums to 1, whose string is empty.
    EXPECT_EQ(f->d.T_sa(21) + f->d.T_sa(22) + "|" + f->d.T_sa(23), "-4+5|");
    EXPECT_EQ(f->d.TKAI1_s, "mk");
    // The second template follows the first draw, 7.
    EXPECT_EQ(f->d.TKAI2_s, "-7,7");
    EXPECT_FALSE(DrawnAt(f->trace, 432, 536, 11)) << "no guidance";
  }
  EXPECT_EQ(LineAt(f5.trace, 64, 288, 15).text, "①７ａ＋５ａ");
  EXPECT_EQ(LineAt(f6.trace, 64, 288, 15).text, "①－４χ＋５χ");
  EXPECT_EQ(LineAt(f5.trace, 64, 72, 15).text, "次の式を簡単にしなさい。");
  EXPECT_EQ(f5.d.SKAI_s, "12a");
  EXPECT_EQ(f6.d.SKAI_s, "x");
}

TEST(Kobrix1Problems05And06, OnlyTheSingleTermAndTheTemplatesAreRight) {
  const auto p5 = kobrix1::Problem05, p6 = kobrix1::Problem06;
  ExpectVerdicts(kobrix1::Program(), p5, kLikeTermDraws,
                 {{"12a", true}, {"mk", true}, {"-7,7", true}, {"(7+5)a", false}, {"7a+5a", false},
                  {"+12a", false}});
  ExpectVerdicts(kobrix1::Program(), p6, kLikeTermDraws,
                 {{"x", true}, {"-7,7", true}, {"mk", true}, {"1x", false}, {"+x", false},
                  {"-4,4", false}});
}

TEST(Kobrix1Problems05And06, PanelStepAndResult) {
  LinearFixture f5, f6;
  EXPECT_TRUE(f5.RightAt(kobrix1::Problem05, kLikeTermDraws, "12a{Enter}"));
  EXPECT_TRUE(f6.RightAt(kobrix1::Problem06, kLikeTermDraws, "x{Enter}"));
  for (auto* f : {&f5, &f6}) {
    const auto& t = f->trace;
    EXPECT_EQ(LineAt(t, 48, 117, 11).text, "＜一次式の加減のしかた＞");
    EXPECT_EQ(LineAt(t, 64, 153, 13).text, "①文字の部分が同じ項どうし、数の項どうしをまとめる");
    EXPECT_EQ(LineAt(t, 64, 180, 11).text, "②（）の前が＋のときはそのままかっこをはずす");
    // The brackets hold one blank cell between them, so something is still drawn at 128 on that
    // row.
    EXPECT_TRUE(DrawnAt(t, 128, 180, 11)) << "\"( )\" holds one blank cell";
    EXPECT_EQ(LineAt(t, 64, 207, 13).text, "③（）の前が－のときは、かっこの中の各項の符号を変える");
    EXPECT_EQ(kobrix1::M(f->d).YI, 108);
  }
  EXPECT_EQ(LineAt(f5.trace, 80, 324, 15).text, "＝（７＋５）ａ");
  EXPECT_EQ(LineAt(f5.trace, 80, 360, 13).text, "＝１２ａ");
  EXPECT_EQ(LineAt(f6.trace, 80, 324, 15).text, "＝（－４＋５）χ");
  EXPECT_EQ(LineAt(f6.trace, 80, 360, 13).text, "＝χ");
}

// Set 2 of the like-terms draw: the bump keeps the sum from 0, a sum of -1 shows as "-".
TEST(Kobrix1Problem06, SetTwoCases) {
  struct Case {
    int k, l;
    std::string question, answer;
  };
  // Worked: -7+3 = -4 gives "-4x", and -2+10 = 8 gives "8x". -4+3 = -1 drops its digit to "-x".
  // The tie 10, 10 raises l to 11, so -10+11 = 1 gives "x" and the sum never reaches 0.
  const Case cases[] = {{7, 3, "①－７χ＋３χ", "-4x"},
                        {2, 10, "①－２χ＋１０χ", "8x"},
                        {4, 3, "①－４χ＋３χ", "-x"},
                        {10, 10, "①－１０χ＋１１χ", "x"}};
  for (const auto& c : cases) {
    LinearFixture f;
    // Set 1 is held at 2, 2 so only the set-2 draws change.
    f.screen.ScriptRandom(Picks({2, 2, c.k, c.l}, 9, 2));
    f.Run(kobrix1::Problem06);
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, c.question);
    EXPECT_EQ(f.d.SKAI_s, c.answer);
  }
}

// --- Problems 7 and 8: collecting terms ----------------------------------------------------

// Set 1: 5, 8, 5, 2 (k raised to 6); set 2: 4, 6, 7, 6 (the constant vanishes).
const std::vector<float> kCollectDraws = Picks({5, 8, 5, 2, 4, 6, 7, 6}, 9, 2);

// Set 1 reads ka+m-la+n and set 2 kx+m-lx-n; with draws 5, 8, 5, 2 the tie raises k to 6.
TEST(Kobrix1Problems07And08, BothSetsFromEightDraws) {
  LinearFixture f;
  f.screen.ScriptRandom(kCollectDraws);
  f.Run(kobrix1::Problem07);
  std::string set1, set2;
  for (int i = 1; i <= 6; ++i) set1 += f.d.T_sa(i) + "|";
  for (int i = 21; i <= 26; ++i) set2 += f.d.T_sa(i) + "|";
  // Traced: 6a-5a leaves coefficient 1, stored as an empty T$(5), and 8+2 gives "+10". In set 2,
  // 4x-7x gives "-3" and 6-6 leaves T$(26) empty.
  EXPECT_EQ(set1, "6|+8|-5|+2||+10|");
  EXPECT_EQ(set2, "4|+6|-7|-6|-3||");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①６ａ＋８－５ａ＋２");
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "２χ＋３のように文字の項を先に入力");
  // The template follows set 1's k after the raise, 6 and not the drawn 5.
  EXPECT_EQ(f.d.TKAI2_s, "-6,6");
}

TEST(Kobrix1Problems07And08, OnlyTheResultInItsOrderAndTheTemplatesAreRight) {
  const auto p7 = kobrix1::Problem07, p8 = kobrix1::Problem08;
  // The result must put the letter term first, with no explicit 1 and no leading plus.
  ExpectVerdicts(kobrix1::Program(), p7, kCollectDraws,
                 {{"a+10", true}, {"mk", true}, {"-6,6", true}, {"1a+10", false}, {"10+a", false},
                  {"+a+10", false}});
  ExpectVerdicts(kobrix1::Program(), p8, kCollectDraws,
                 {{"-3x", true}, {"-6,6", true}, {"mk", true}, {"-3x+0", false}, {"-4,4", false},
                  {"-3X", false}});
}

TEST(Kobrix1Problems07And08, StepRegroupsAndResultLinesOfBothSets) {
  LinearFixture f7, f8;
  EXPECT_TRUE(f7.RightAt(kobrix1::Problem07, kCollectDraws, "a+10{Enter}"));
  EXPECT_TRUE(f8.RightAt(kobrix1::Problem08, kCollectDraws, "-3x{Enter}"));
  EXPECT_EQ(LineAt(f7.trace, 80, 324, 15).text, "＝６ａ－５ａ＋８＋２");
  EXPECT_EQ(LineAt(f7.trace, 80, 360, 13).text, "＝ａ＋１０");
  EXPECT_EQ(LineAt(f8.trace, 64, 288, 15).text, "①４χ＋６－７χ－６");
  EXPECT_EQ(LineAt(f8.trace, 80, 324, 15).text, "＝４χ－７χ＋６－６");
  EXPECT_EQ(LineAt(f8.trace, 80, 360, 13).text, "＝－３χ");
  EXPECT_EQ(LineAt(f8.trace, 48, 117, 11).text, "＜一次式の加減のしかた＞");
}

// Set 2's edge cases: a unit coefficient, a constant 1 or -1 keeping its digit, k 11.
TEST(Kobrix1Problem08, ResultCases) {
  struct Case {
    std::vector<int> draws;
    std::string answer;
  };
  // As kx+m-lx-n: 7x+3-5x-4 = 2x-1, and 3x+5-2x-5 = x with the constant gone. 2x+9-3x-4 = -x+5.
  // The tie 6, 6 raises k to 7, so 7x+2-6x-3 = x-1, keeping the constant's 1. Finally 10x+10-2x-2
  // = 8x+8.
  const Case cases[] = {{{7, 3, 5, 4}, "2x-1"},  {{3, 5, 2, 5}, "x"},  {{2, 9, 3, 4}, "-x+5"},
                        {{6, 2, 6, 3}, "x-1"},   {{10, 10, 2, 2}, "8x+8"}};
  for (const auto& c : cases) {
    LinearFixture f;
    // Set 1 is held at 2, 2, 3, 2 and the case's draws are appended as set 2.
    std::vector<int> draws{2, 2, 3, 2};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    f.screen.ScriptRandom(Picks(draws, 9, 2));
    f.Run(kobrix1::Problem08);
    EXPECT_EQ(f.d.SKAI_s, c.answer);
  }
  LinearFixture f;
  // With k and l both 10, k is raised to 11, so 11a+2-10a+2 = a+4 and the template becomes
  // "-11,11".
  f.screen.ScriptRandom(Picks({10, 2, 10, 2, 2, 2, 3, 2}, 9, 2));
  f.Run(kobrix1::Problem07);
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①１１ａ＋２－１０ａ＋２");
  EXPECT_EQ(f.d.SKAI_s, "a+4");
  EXPECT_EQ(f.d.TKAI2_s, "-11,11");
}

}  // namespace
