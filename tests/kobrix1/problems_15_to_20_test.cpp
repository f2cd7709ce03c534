// kobrix1 problems 15 to 20, a monomial multiplied or divided by a number: the number sets,
// what each start draws and stores, the worked lines and the rule panel, typed answers through
// the real attempt loop, editor and judge, every clock seed, and the way out after problem 20.
#include "problems/kobrix1/problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/shell/shell.h"
#include "problems/kobrix1/monomial_number_sets.h"
#include "problems/kobrix1/program.h"
#include "screen/cp932.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/every_seed.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/trace_text.h"

namespace {

using drill::EntryFn;
using drill::HookFn;
using drilltest::LineAt;
using drilltest::Pick;
using drilltest::TextOps;

struct Entries {
  int number;
  EntryFn start;
  HookFn hint, step, answer;
};

void PrintTo(const Entries& p, std::ostream* os) { *os << "problem " << p.number; }

const Entries kProblems[] = {
    {15, kobrix1::Problem15, kobrix1::Problem15Hint, kobrix1::Problem15Step,
     kobrix1::Problem15Answer},
    {16, kobrix1::Problem16, kobrix1::Problem16Hint, kobrix1::Problem16Step,
     kobrix1::Problem16Answer},
    {17, kobrix1::Problem17, kobrix1::Problem17Hint, kobrix1::Problem17Step,
     kobrix1::Problem17Answer},
    {18, kobrix1::Problem18, kobrix1::Problem18Hint, kobrix1::Problem18Step,
     kobrix1::Problem18Answer},
    {19, kobrix1::Problem19, kobrix1::Problem19Hint, kobrix1::Problem19Step,
     kobrix1::Problem19Answer},
    {20, kobrix1::Problem20, kobrix1::Problem20Hint, kobrix1::Problem20Step,
     kobrix1::Problem20Answer},
};

const Entries& ProblemNo(int k) { return kProblems[k - 15]; }

struct Fixture : drilltest::AnswerFixture {
  Fixture() : AnswerFixture(kobrix1::Program()) {}

  // How many glyphs were drawn at (x, y).
  long CountAt(float x, float y) const {
    const auto ops = TextOps(trace);
    return std::count_if(ops.begin(), ops.end(),
                         [&](const drilltest::TextOp& op) { return op.x == x && op.y == y; });
  }
};

// Draws of problems 15 to 18, in the generator's order: k and m of set 1, the two list
// positions of set 2, k and m of set 3, the two list positions of set 4, the letters.
std::vector<float> Draws15To18(float k1, float m1, float at2, float at2b, float k3, float m3,
                               float at4, float at4b, float letters) {
  return {Pick(k1, 6, 2), Pick(m1, 6, 2),  Pick(at2, 4, 1),  Pick(at2b, 3, 1),   Pick(k3, 6, 2),
          Pick(m3, 6, 2), Pick(at4, 4, 1), Pick(at4b, 3, 1), Pick(letters, 2, 1)};
}

// Draws of problems 19 and 20: for each set the two list positions (of 2, 3, 5, 7) and r,
// then the letters.
std::vector<float> Draws19To20(float at1, float at1b, float r1, float at2, float at2b, float r2,
                               float letters) {
  return {Pick(at1, 4, 1),  Pick(at1b, 3, 1), Pick(r1, 3, 2),     Pick(at2, 4, 1),
          Pick(at2b, 3, 1), Pick(r2, 3, 2),   Pick(letters, 2, 1)};
}

// --- Number sets ---------------------------------------------------------------------------

// Every pair of list positions: the first takes its entry, the ones behind close the gap, the
// second takes one of the three left. Twelve pairs give the twelve ordered pairs of values.
TEST(Kobrix1NumberSets15To20, TwoOfFourClosesTheGapBehindTheFirstValue) {
  const float kList[4] = {2, 3, 4, 5};
  const std::map<std::pair<int, int>, std::pair<float, float>> expected = {
      {{1, 1}, {2, 3}}, {{1, 2}, {2, 4}}, {{1, 3}, {2, 5}}, {{2, 1}, {3, 2}},
      {{2, 2}, {3, 4}}, {{2, 3}, {3, 5}}, {{3, 1}, {4, 2}}, {{3, 2}, {4, 3}},
      {{3, 3}, {4, 5}}, {{4, 1}, {5, 2}}, {{4, 2}, {5, 3}}, {{4, 3}, {5, 4}}};
  for (const auto& [at, values] : expected) {
    drilltest::DrillFixture f;
    f.screen.ScriptRandom({Pick(at.first, 4, 1), Pick(at.second, 3, 1)});
    kobrix1::DrawTwoOfFour(f.d, kList, 11, 12);
    EXPECT_EQ(std::make_pair(f.d.T_a(11), f.d.T_a(12)), values) << at.first << "," << at.second;
  }
}

TEST(Kobrix1NumberSets15To20, SetsOfProblems15To18) {
  drilltest::DrillFixture f;
  f.d.F_sa(5) = "stale";
  // k 7, m 7; 2 and 3 (positions 1, 1); k 2, m 2; 5 and 4 (positions 4, 3); letter x first.
  f.screen.ScriptRandom(Draws15To18(7, 7, 1, 1, 2, 2, 4, 3, 2));
  kobrix1::MakeNumberSets15To18(f.d);
  const auto& d = f.d;
  EXPECT_EQ(d.T_sa(1) + " " + d.T_sa(2) + " " + d.T_sa(3), "7 7 49");
  EXPECT_EQ(d.T_sa(11) + " " + d.T_sa(12) + " " + d.T_sa(13), "2 3 6");
  EXPECT_EQ(d.T_sa(21) + " " + d.T_sa(22) + " " + d.T_sa(23), "2 (-2) -4");
  EXPECT_EQ(d.T_sa(31) + " " + d.T_sa(32) + " " + d.T_sa(33) + " " + d.T_sa(35), "-5 -4 20 (-4)");
  EXPECT_EQ(d.F_sa(1) + d.F_sa(11) + d.F_sa(21) + d.F_sa(31), "xaxa");
  EXPECT_EQ(d.F_sa(5), "0");
}

TEST(Kobrix1NumberSets15To20, SetsOfProblems19And20) {
  drilltest::DrillFixture f;
  // p 2, q 3, r 4; p 7 (the last entry: nothing moves), q 5, r 2; letter a first.
  f.screen.ScriptRandom(Draws19To20(1, 1, 4, 4, 3, 2, 1));
  kobrix1::MakeNumberSets19To20(f.d);
  const auto& d = f.d;
  EXPECT_EQ(d.T_sa(1) + " " + d.T_sa(2) + " " + d.T_sa(3) + " " + d.T_sa(4) + " " + d.T_sa(5),
            "2 3 4 12 8");
  EXPECT_EQ(d.T_sa(21) + " " + d.T_sa(22) + " " + d.T_sa(23) + " " + d.T_sa(24) + " " + d.T_sa(25),
            "7 5 2 10 -14");
  EXPECT_EQ(scr::ToUtf8(d.X_sa(1)), "ﾀ3/2ﾀ");
  EXPECT_EQ(scr::ToUtf8(d.X_sa(2)), "ﾀ2/3ﾀ");
  EXPECT_EQ(scr::ToUtf8(d.X_sa(3)), "-ﾀ5/7ﾀ");
  EXPECT_EQ(scr::ToUtf8(d.X_sa(4)), "-ﾀ7/5ﾀ");
  EXPECT_EQ(d.F_sa(1) + d.F_sa(21), "ax");
}

// Over every clock seed (all of them, also under the sanitizers: no whole runs here): the
// factors of sets 2 and 4 differ, p differs from q, the letters of the two pairs differ, and
// every product turns up.
TEST(Kobrix1NumberSets15To20, OverTheClockSeeds) {
  std::set<float> products2, products4, quotients20;
  std::set<std::string> letters;
  drilltest::DrillFixture f;
  for (int seed = 0; seed <= 141; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto& d = f.d;
    f.screen.RANDOMIZE(static_cast<float>(seed));
    kobrix1::MakeNumberSets15To18(d);
    EXPECT_NE(d.T_a(11), d.T_a(12));
    EXPECT_NE(d.T_a(31), d.T_a(32));
    EXPECT_LT(d.T_a(31), 0);
    EXPECT_LT(d.T_a(32), 0);
    EXPECT_EQ(d.T_sa(35), "(" + d.T_sa(32) + ")");
    EXPECT_EQ(d.T_sa(22).front(), '(');
    EXPECT_EQ(d.F_sa(1), d.F_sa(21));
    EXPECT_EQ(d.F_sa(11), d.F_sa(31));
    letters.insert(d.F_sa(1) + d.F_sa(11));
    products2.insert(d.T_a(13));
    products4.insert(d.T_a(33));

    f.screen.RANDOMIZE(static_cast<float>(seed));
    kobrix1::MakeNumberSets19To20(d);
    for (int s : {1, 21}) {
      EXPECT_NE(d.T_a(s), d.T_a(s + 1));
      EXPECT_TRUE(d.T_a(s + 2) >= 2 && d.T_a(s + 2) <= 4);
    }
    letters.insert(d.F_sa(1) + d.F_sa(21));
    quotients20.insert(d.T_a(25));
  }
  const std::set<float> kProducts{6, 8, 10, 12, 15, 20};
  EXPECT_EQ(products2, kProducts);
  EXPECT_EQ(products4, kProducts);
  EXPECT_EQ(letters, (std::set<std::string>{"ax", "xa"}));
  EXPECT_EQ(quotients20.size(), 11u);  // -4 .. -28: every product of p in 2, 3, 5, 7 and r
  EXPECT_LT(*quotients20.rbegin(), 0);
}

// --- Each problem with chosen draws --------------------------------------------------------

struct Typed {
  const char* keys;
  bool right;
};
struct Line {
  float x, y;
  int colour;
  const char* text;  // what LineAt reads from x on (fraction bars "―" included)
};
struct Shown {
  int problem;
  std::vector<float> randoms;
  const char* skai;
  const char* template_answer;  // "-" + T$(1) + "," + T$(1)
  std::vector<Line> lines;      // after the start and hooks 2 and 3
  std::vector<Typed> typed;     // each on a fresh start with the same draws
};

const Shown kShown[] = {
    {15,
     Draws15To18(3, 4, 1, 1, 2, 2, 1, 1, 1),
     "12a",
     "-3,3",
     {{64, 288, 15, "①３ａ×４"}, {80, 342, 15, "＝３×４×ａ"}, {80, 396, 13, "＝１２ａ"}},
     {{"12a", true},
      {"mk", true},
      {"-3,3", true},
      {"12x", false},
      {"3*4a", false},
      {"12A", false},
      {"a12", false}}},
    {16,
     Draws15To18(2, 2, 2, 2, 2, 2, 1, 1, 1),  // 3 and 4, letter x
     "3x",
     "-2,2",
     {{96, 72, 15, "次の計算をしなさい。"},
      {96, 252, 15, "１２χ÷４"},
      {80, 306, 15, "＝―――"},
      {96, 294, 15, "１２χ"},
      {112, 322, 15, "４"},
      {176, 306, 11, "約分する"},
      {80, 360, 13, "＝３χ"}},
     {{"3x", true}, {"mk", true}, {"-2,2", true}, {"x3", false}, {"12x/4", false}, {"3a", false}}},
    {17,
     Draws15To18(2, 2, 1, 1, 3, 5, 1, 1, 1),
     "-15a",
     "-2,2",
     {{96, 288, 15, "３ａ×（－５）"},
      {80, 342, 15, "＝３×（－５）×ａ"},
      {80, 396, 13, "＝－１５ａ"}},
     {{"-15a", true},
      {"mk", true},
      {"-2,2", true},
      {"15a", false},
      {"-15*a", false},
      {"(-15)a", false}}},
    {18,
     Draws15To18(2, 2, 1, 1, 2, 2, 3, 2, 1),  // 4 and 3, letter x
     "-4x",
     "-2,2",
     {{96, 288, 15, "１２χ÷（－３）"},
      {80, 342, 15, "＝―――"},
      {104, 358, 15, "－３"},
      {176, 342, 11, "約分する"},
      {80, 396, 13, "＝－４χ"}},
     {{"-4x", true}, {"mk", true}, {"-2,2", true}, {"4x", false}, {"-4a", false}, {"x-4", false}}},
    {19,
     Draws19To20(1, 1, 4, 1, 1, 2, 1),  // p 2, q 3, r 4, letter a
     "8a",
     "-2,2",
     {{96, 288, 15, "１２ａ÷―"},
      {80, 342, 15, "＝１２ａ×―"},
      {240, 342, 11, "逆数をかけ、約分する"},
      {80, 396, 15, "＝４ａ×２"},
      {80, 450, 13, "＝８ａ"}},
     {{"8a", true},
      {"mk", true},
      {"-2,2", true},
      {"8*a", false},
      {"a8", false},
      {"12a*2/3", false}}},
    {20,
     Draws19To20(1, 1, 2, 3, 2, 4, 1),  // p 5, q 3, r 4, letter x
     "-20x",
     "-2,2",
     {{96, 288, 15, "１２χ÷（－―）"},
      {80, 342, 15, "＝１２χ×（－―）"},
      {288, 342, 11, "逆数をかけ、約分する"},
      {80, 396, 15, "＝４χ×（－５）"},
      {80, 450, 13, "＝－２０χ"}},
     {{"-20x", true},
      {"mk", true},
      {"-2,2", true},
      {"20x", false},
      {"-20X", false},
      {"-20*x", false},
      {"-20a", false}}},
};

TEST(Kobrix1Problems15To20, EachStartStoresItsAnswersAndTheHooksDrawTheWorkedLines) {
  for (const Shown& c : kShown) {
    SCOPED_TRACE("problem " + std::to_string(c.problem));
    Fixture f;
    f.screen.ScriptRandom(c.randoms);
    const Entries& p = ProblemNo(c.problem);
    EXPECT_EQ(p.start(f.d).entry, &drill::AttemptLoop);
    EXPECT_EQ(f.d.IM, c.problem);
    EXPECT_EQ(f.d.KAI, 0);
    EXPECT_EQ(f.d.KOTAE_SU, 1);
    EXPECT_EQ(f.d.SKAI_s, c.skai);
    EXPECT_EQ(f.d.TKAI1_s, "mk");
    EXPECT_EQ(f.d.TKAI2_s, c.template_answer);
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(0)), c.problem == 15 ? " ① " : "  ");
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(1) + "|" + f.d.TANI_sa(2)), "　　|  ");
    EXPECT_EQ(LineAt(f.trace, 0, 536, 11).first_x, -1) << "the guidance line stays empty";
    p.step(f.d);
    p.answer(f.d);
    for (const Line& l : c.lines) {
      const drilltest::DrawnLine drawn = LineAt(f.trace, l.x, l.y, l.colour);
      EXPECT_EQ(drawn.text, l.text) << l.x << "," << l.y;
      EXPECT_EQ(drawn.first_x, l.x) << l.text;
    }
    for (const Typed& t : c.typed) {
      Fixture g;
      g.screen.ScriptRandom(c.randoms);
      EXPECT_EQ(g.FirstAttemptRight(p.start, drilltest::KeysFor(t.keys, false)), t.right) << t.keys;
    }
  }
}

// Problem 15 alone carries the label ①, cell by cell on the question row and the answer line.
TEST(Kobrix1Problems15To20, Problem15LabelsQuestionAndAnswerLine) {
  Fixture f;
  f.screen.ScriptRandom(Draws15To18(3, 4, 1, 1, 2, 2, 1, 1, 1));
  ASSERT_TRUE(f.FirstAttemptRight(kobrix1::Problem15, "12a{Enter}"));
  const std::map<float, const char*> question = {
      {64, "①"}, {96, "３"}, {112, "ａ"}, {128, "×"}, {144, "４"}};
  for (const auto& [x, glyph] : question)
    EXPECT_EQ(LineAt(f.trace, x, 288, 15).text.rfind(glyph, 0), 0u) << x;
  EXPECT_EQ(LineAt(f.trace, 416, 576, 15).first_x, 416);  // "答"
  EXPECT_EQ(LineAt(f.trace, 464, 576, 15).text.rfind("①", 0), 0u);

  Fixture g;
  g.screen.ScriptRandom(Draws15To18(2, 2, 1, 1, 3, 5, 1, 1, 1));
  ASSERT_TRUE(g.FirstAttemptRight(kobrix1::Problem17, "-15a{Enter}"));
  EXPECT_EQ(LineAt(g.trace, 0, 576, 15).first_x, 432);  // "答", no item number
}

// A wrong first answer shows the panel: heading and rules ① ②, in 19 and 20 the reciprocal
// rule below them. A second wrong answer adds no copy.
TEST(Kobrix1Problems15To20, WrongFirstAnswerShowsTheRulePanelOnce) {
  for (const Entries& p : kProblems) {
    SCOPED_TRACE("problem " + std::to_string(p.number));
    Fixture f;
    f.screen.RANDOMIZE(7);
    EXPECT_FALSE(f.FirstAttemptRight(p.start, "mq{Enter}"));
    const auto& t = f.trace;
    EXPECT_EQ(LineAt(t, 48, 117, 11).text, "＜文字式と数の乗法・除法＞");
    EXPECT_EQ(LineAt(t, 64, 153, 13).first_x, 64);
    EXPECT_EQ(LineAt(t, 64, 153, 13).text.rfind("①かける順序", 0), 0u);
    EXPECT_EQ(LineAt(t, 64, 180, 11).text, "②分数の形に表し、約分する");
    const bool reciprocal = p.number >= 19;
    const drilltest::DrawnLine row207 = LineAt(t, 0, 207, 13);
    EXPECT_EQ(row207.text, reciprocal ? "分数でわるときは、逆数をかける" : "");
    EXPECT_EQ(row207.first_x, reciprocal ? 96 : -1);
    EXPECT_EQ(f.CountAt(48, 117), 1);

    f.Run(drill::AttemptLoop, "{Space}mq{Enter}");
    EXPECT_EQ(f.d.KAI, 2);
    EXPECT_EQ(f.CountAt(48, 117), 1) << "no second panel";
  }
}

// --- Every clock seed ----------------------------------------------------------------------

class Kobrix1EveryClockSeed15To20 : public testing::TestWithParam<Entries> {};

TEST_P(Kobrix1EveryClockSeed15To20, StoredAnswerTypedKeyByKeyIsRight) {
  const std::set<std::string> answers = drilltest::ExpectRightForEveryClockSeed(
      kobrix1::Program(), GetParam().number, drilltest::StoredAnswerTyped);
  EXPECT_GE(answers.size(), drilltest::ClockSeeds().size() > 20 ? 8u : 2u) << "the draws vary";
}

INSTANTIATE_TEST_SUITE_P(Problems15To20, Kobrix1EveryClockSeed15To20, testing::ValuesIn(kProblems),
                         [](const testing::TestParamInfo<Entries>& info) {
                           return "Problem" + std::to_string(info.param.number);
                         });

// --- The way out -------------------------------------------------------------------------

// Start number 21 is asked again; 19 is taken, answered right, then the next problem, 20,
// right again: the last-problem menu follows.
TEST(Kobrix1Problems15To20, Problem20LeadsToTheLastProblemMenu) {
  // Start-up seeds from the clock 12:00:00; no draw is made between problems of a pass.
  drilltest::DrillFixture probe;
  probe.screen.RANDOMIZE(12);
  std::string answers;
  for (int k : {19, 20}) {
    kobrix1::Program().slots->slot[k].start(probe.d);
    answers += drilltest::Typed(probe.d.SKAI_s) + "{Enter}" + (k == 19 ? "2" : "");
  }
  drilltest::WholeProgramRuns runs(kobrix1::Program());
  std::vector<std::string> trace;
  runs.screen().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  const auto d = runs.Run("12:00:00", "121{Enter}19{Enter}" + answers);
  EXPECT_EQ(d->IM, 20);
  EXPECT_EQ(d->SFU_a(19), 1);
  EXPECT_EQ(d->SFU_a(20), 1);
  const auto prompts = std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
    return l.find("何番から始めますか") != std::string::npos;
  });
  EXPECT_EQ(prompts, 2) << "21 is asked again";
  const drilltest::DrawnLine menu = LineAt(trace, 16, 594, 15);
  EXPECT_NE(menu.text.find("☆この問題をもう１度練習する…１"), std::string::npos) << menu.text;
  EXPECT_NE(menu.text.find("☆１番から練習する…２"), std::string::npos);
}

// View mode shows problem 20 and then returns to the title menu: slot 21 is never entered.
TEST(Kobrix1Problems15To20, ViewModeEndsAfterProblem20) {
  drilltest::ProgramFixture f(kobrix1::Program());
  f.d.FMIRU = 1;
  f.d.MIRU = 15;
  f.Run(drill::ViewNextProblem, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  for (int k = 15; k <= 20; ++k) {
    const std::string badge = "TEXT\t4\t81\t1\t1\t5\t " + std::to_string(k);
    EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), badge), 1) << k;
  }
  EXPECT_EQ(f.d.IM, 20);
  EXPECT_EQ(f.d.MIRU, 21);
  EXPECT_EQ(f.d.FMIRU, 0);
  EXPECT_EQ(f.d.KAI, 0) << "no answer was read";
}

}  // namespace
