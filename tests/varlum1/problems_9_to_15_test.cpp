// varlum1 problems 9 to 15: what each start stores and draws, how typed answers fare through
// the real attempt loop, editor and judge, and the stored answers typed for every clock seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/shell/shell.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/program.h"
#include "screen/cp932.h"
#include "tests/support/every_seed.h"
#include "tests/support/session_lines.h"
#include "tests/varlum1/varlum1_fixture.h"

namespace {

using drill::EntryFn;
using drill::HookFn;
using drilltest::DrawnLine;
using drilltest::ExpectVerdicts;
using drilltest::KeysFor;
using drilltest::LastText;
using drilltest::LineAt;
using drilltest::TextOp;
using drilltest::TextOps;
using drilltest::Verdict;
using varlum1test::Pick;
using varlum1test::Varlum1Fixture;

struct Entries {
  int number;
  EntryFn start;
  HookFn hint;
  HookFn answer;
};

// The test listing names a parameter by its problem, not by the bytes of its entry points.
void PrintTo(const Entries& p, std::ostream* os) { *os << "problem " << p.number; }

const Entries kProblems[] = {
    {9, varlum1::Problem09, varlum1::Problem09Hint, varlum1::Problem09Answer},
    {10, varlum1::Problem10, varlum1::Problem10Hint, varlum1::Problem10Answer},
    {11, varlum1::Problem11, varlum1::Problem11Hint, varlum1::Problem11Answer},
    {12, varlum1::Problem12, varlum1::Problem12Hint, varlum1::Problem12Answer},
    {13, varlum1::Problem13, varlum1::Problem13Hint, varlum1::Problem13Answer},
    {14, varlum1::Problem14, varlum1::Problem14Hint, varlum1::Problem14Answer},
    {15, varlum1::Problem15, varlum1::Problem15Hint, varlum1::Problem15Answer},
};

const Entries& ProblemNo(int k) { return kProblems[k - 9]; }

TEST(Varlum1AnswerKeys, FractionsGoThroughF1DenominatorFirst) {
  EXPECT_EQ(KeysFor("a/7", true), "{F1}7{Enter}a{Enter}{Enter}");
  EXPECT_EQ(KeysFor("1/7a", true), "{F1}7{Enter}1{Enter}a{Enter}");
  EXPECT_EQ(KeysFor("a-b/12", true), "{F1}12{Enter}a-b{Enter}{Enter}");
  EXPECT_EQ(KeysFor("5*a+x/7", true), "5*a+{F1}7{Enter}x{Enter}{Enter}");
  EXPECT_EQ(KeysFor("5*a+x/7", false), "5*a+x/7{Enter}");
}

// --- Each problem with chosen draws --------------------------------------------------------

struct Shown {
  int problem;
  std::vector<float> randoms;  // in the order the start draws them
  const char* question;        // the start of what the question line shows
  const char* skai;
  const char* tkai1;
  std::vector<Verdict> typed;  // each on a fresh start with the same draws
};

// Problems 12 to 15 run one draw in full: T(1), PP1, T(11), T(21), T(31), T(32), then the
// letter picks of problems 13, 14 and 15 (the last two for the pair).
const Shown kShown[] = {
    {9,
     {Pick(7, 12, 2), Pick(1, 4, 1)},
     "①ａ÷７",
     "a/7",
     "1/7a",
     {{"{F1}7{Enter}a{Enter}", true},
      {"a/7", true},
      {"{F1}7{Enter}1{Enter}a", true},
      {"{F1}a{Enter}7{Enter}", false},   // 7 over a
      {"a{F1}7{Enter}1{Enter}", false},  // the letter before one n-th
      {"A/7", false}}},
    {9,
     {Pick(13, 12, 2), Pick(4, 4, 1)},
     "①ｙ÷１３",
     "y/13",
     "1/13y",
     {{"{F1}13{Enter}y{Enter}", true}, {"{F1}1{Enter}y{Enter}", false}}},
    {10,
     {Pick(7, 12, 2), Pick(1, 3, 1), Pick(1, 3, 1)},
     "①（ａ－ｂ）÷７",
     "a-b/7",
     "1/7(a-b)",
     {{"{F1}7{Enter}a-b{Enter}", true},
      {"a-b/7", true},  // shown as a-b÷7, the same typed text as the fraction
      {"a-{F1}7{Enter}b{Enter}", true},
      {"{F1}7{Enter}1{Enter}(a-b)", true},
      {"{F1}7{Enter}(a-b){Enter}", false},
      {"b-a/7", false},
      {"(a-b){F1}7{Enter}1{Enter}", false}}},
    // b first, then a from what is left: the pair is put in alphabetical order.
    {10,
     {Pick(12, 12, 2), Pick(2, 3, 1), Pick(1, 3, 1)},
     "①（ａ－ｂ）÷１２",
     "a-b/12",
     "1/12(a-b)",
     {}},
    {10, {Pick(2, 12, 2), Pick(3, 3, 1), Pick(3, 3, 1)}, "①（χ－ｙ）÷２", "x-y/2", "1/2(x-y)", {}},
    {11,
     {Pick(5, 12, 2), Pick(3, 12, 2), Pick(1, 3, 1), Pick(1, 3, 1)},
     "①ａ×５＋ｂ÷３",
     "5a+b/3",
     "5a+1/3b",
     {{"5a+{F1}3{Enter}b{Enter}", true},
      {"5a+b/3", true},
      {"5a+{F1}3{Enter}1{Enter}b", true},
      {"5a+1/3b", true},
      {"b/3+5a", false},
      {"a5+b/3", false},
      {"5a+(1/3)b", false}}},
    {11,
     {Pick(12, 12, 2), Pick(10, 12, 2), Pick(2, 3, 1), Pick(2, 3, 1)},
     "①ｂ×１２＋χ÷１０",
     "12b+x/10",
     "12b+1/10x",
     {}},
    {11,
     {Pick(4, 12, 2), Pick(4, 12, 2), Pick(3, 3, 1), Pick(1, 3, 1)},
     "①ａ×４＋χ÷４",
     "4a+x/4",
     "4a+1/4x",
     {}},
    {12,
     {Pick(13, 12, 2), Pick(1, 4, 1)},
     "①１３ａ2ｂχ",
     "13*a*a*b*x",
     "",
     {{"13*a*a*b*x", true},
      {"13 * a*a*b*x{Space}", true},
      {"13*a*b*a*x", false},
      {"a*a*b*x*13", false},
      {"13a*a*b*x", false},
      {"13a^2bx", false}}},
    {12, {Pick(2, 12, 2), Pick(2, 4, 1)}, "①２ａｂ2χ", "2*a*b*b*x", "", {}},
    {12, {Pick(2, 12, 2), Pick(3, 4, 1)}, "①２ａｂχ2", "2*a*b*x*x", "", {}},
    {12, {Pick(2, 12, 2), Pick(4, 4, 1)}, "①２ａｂχ2", "2*a*b*x*x", "", {}},
    {13,
     {0, 0, Pick(7, 12, 2), 0, 0, 0, Pick(4, 4, 2)},
     "①７（ａ＋ｙ）",
     "7*(a+y)",
     "",
     {{"7*(a+y)", true}, {"7(a+y)", false}, {"7*(y+a)", false}, {"(a+y)*7", false}}},
    {13, {0, 0, Pick(13, 12, 2), 0, 0, 0, Pick(5, 4, 2)}, "①１３（ａ＋ｃ）", "13*(a+c)", "", {}},
    {14,
     {0, 0, 0, Pick(6, 12, 2), 0, 0, 0, Pick(2, 4, 1)},
     "①",
     "b/6",
     "",
     {{"b/6", true},
      {"{F1}6{Enter}b{Enter}", true},
      {"6/b", false},
      {"1/6b", false},
      {"{F1}b{Enter}6{Enter}", false}}},
    {14, {0, 0, 0, Pick(12, 12, 2), 0, 0, 0, Pick(1, 4, 1)}, "①", "a/12", "", {}},
    {15,
     {0, 0, 0, 0, Pick(5, 12, 2), Pick(7, 12, 2), 0, 0, Pick(1, 3, 1), Pick(2, 3, 1)},
     "①５ａ＋",
     "5*a+x/7",
     "",
     {{"5*a+x/7", true},
      {"5*a+{F1}7{Enter}x{Enter}", true},
      {"5a+x/7", false},
      {"x/7+5*a", false},
      {"a*5+x/7", false},
      {"5*a+1/7*x", false}}},
    {15,
     {0, 0, 0, 0, Pick(12, 12, 2), Pick(13, 12, 2), 0, 0, Pick(2, 3, 1), Pick(3, 3, 1)},
     "①１２ｂ＋",
     "12*b+y/13",
     "",
     {}},
    {15,
     {0, 0, 0, 0, Pick(7, 12, 2), Pick(7, 12, 2), 0, 0, Pick(3, 3, 1), Pick(3, 3, 1)},
     "①７χ＋",
     "7*x+y/7",
     "",
     {}},
};

TEST(Varlum1Problems9To15, EachStartStoresItsAnswersAndJudgesTypedForms) {
  for (const Shown& c : kShown) {
    SCOPED_TRACE("problem " + std::to_string(c.problem) + ", " + c.skai);
    Varlum1Fixture f;
    f.screen.ScriptRandom(c.randoms);
    EXPECT_EQ(ProblemNo(c.problem).start(f.d).entry, &drill::AttemptLoop);
    EXPECT_EQ(f.d.IM, c.problem);
    EXPECT_EQ(f.d.KAI, 0);
    EXPECT_EQ(f.d.KOTAE_SU, 1);
    EXPECT_EQ(scr::ToUtf8(f.d.TANI_sa(0)), " ① ");
    EXPECT_EQ(f.d.SKAI_s, c.skai);
    EXPECT_EQ(f.d.TKAI1_s, c.tkai1);
    EXPECT_EQ(f.d.TKAI2_s, "");
    const DrawnLine question = LineAt(f.trace, 64, 288, 15);
    EXPECT_EQ(question.first_x, 64);
    EXPECT_EQ(question.text.rfind(c.question, 0), 0u) << question.text;
    ExpectVerdicts(varlum1::Program(), ProblemNo(c.problem).start, c.randoms, c.typed);
  }
}

// Every worked answer begins with "=" two rows under the question (y 360), in colour 13; a
// stacked fraction has its numerator 12 px above that line and its denominator 16 px below.
TEST(Varlum1Problems9To15, WorkedAnswersStandUnderTheQuestion) {
  struct Cell {
    float x, y;
    const char* glyph;  // the first drawn at (x, y)
  };
  struct Worked {
    int problem;
    std::vector<float> randoms;
    std::vector<Cell> cells;
  };
  const Worked kWorked[] = {
      // a over 7, stacked.
      {9,
       {Pick(7, 12, 2), Pick(1, 4, 1)},
       {{80, 360, "＝"}, {96, 348, "ａ"}, {96, 360, "―"}, {96, 376, "７"}}},
      // a-b over 7: the one-cell denominator moves right by one cell under the three.
      {10,
       {Pick(7, 12, 2), Pick(1, 3, 1), Pick(1, 3, 1)},
       {{80, 360, "＝"}, {96, 360, "―"}, {112, 360, "―"}, {128, 360, "―"}}},
      // 12b + x over 10: the bar is two cells wide.
      {11,
       {Pick(12, 12, 2), Pick(10, 12, 2), Pick(2, 3, 1), Pick(2, 3, 1)},
       {{80, 360, "＝"},
        {96, 360, "１"},
        {112, 360, "２"},
        {128, 360, "ｂ"},
        {144, 360, "＋"},
        {160, 360, "―"},
        {176, 360, "―"}}},
      {12,
       {Pick(5, 12, 2), Pick(2, 4, 1)},
       {{80, 360, "＝"}, {96, 360, "５"}, {112, 360, "×"}, {128, 360, "ａ"}, {144, 360, "×"}}},
      {13,
       {0, 0, Pick(7, 12, 2), 0, 0, 0, Pick(4, 4, 2)},
       {{80, 360, "＝"},
        {96, 360, "７"},
        {112, 360, "×"},
        {128, 360, "（"},
        {144, 360, "ａ"},
        {160, 360, "＋"},
        {176, 360, "ｙ"},
        {192, 360, "）"}}},
      // Written with "/", shown on one line with the division sign.
      {14,
       {0, 0, 0, Pick(6, 12, 2), 0, 0, 0, Pick(2, 4, 1)},
       {{80, 360, "＝"}, {96, 360, "ｂ"}, {112, 360, "÷"}, {128, 360, "６"}}},
      {15,
       {0, 0, 0, 0, Pick(5, 12, 2), Pick(7, 12, 2), 0, 0, Pick(1, 3, 1), Pick(2, 3, 1)},
       {{80, 360, "＝"},
        {96, 360, "５"},
        {112, 360, "×"},
        {128, 360, "ａ"},
        {144, 360, "＋"},
        {160, 360, "χ"},
        {176, 360, "÷"},
        {192, 360, "７"}}},
  };
  for (const Worked& w : kWorked) {
    SCOPED_TRACE("problem " + std::to_string(w.problem));
    Varlum1Fixture f;
    f.screen.ScriptRandom(w.randoms);
    ProblemNo(w.problem).start(f.d);
    f.TakeTrace();
    ProblemNo(w.problem).answer(f.d);
    const std::vector<TextOp> ops = TextOps(f.trace);
    for (const Cell& cell : w.cells) {
      const auto first = std::find_if(ops.begin(), ops.end(), [&](const TextOp& op) {
        return op.x == cell.x && op.y == cell.y;
      });
      ASSERT_NE(first, ops.end()) << cell.x << "," << cell.y;
      EXPECT_EQ(first->colour, 13) << cell.x << "," << cell.y;
      EXPECT_EQ(first->text, cell.glyph) << cell.x << "," << cell.y;
    }
  }
}

TEST(Varlum1Problems9To15, HintIsTheRulePanelWithRuleSevenAndThereIsNoStep) {
  for (const Entries& p : kProblems) {
    Varlum1Fixture f;
    f.screen.RANDOMIZE(p.number);
    p.start(f.d);
    f.TakeTrace();
    EXPECT_EQ(varlum1::Program().slots->slot[p.number].step, nullptr) << p.number;
    p.hint(f.d);
    const DrawnLine heading = LineAt(f.trace, 48, 117, 11);
    EXPECT_EQ(heading.text, "＜文字式の表し方＞") << p.number;
    EXPECT_EQ(heading.first_x, 48) << p.number;
    const DrawnLine rule7 = LineAt(f.trace, 528, 234, 13);
    EXPECT_EQ(rule7.first_x, 528) << p.number;
    EXPECT_EQ(rule7.text.rfind("⑦", 0), 0u) << p.number << ": " << rule7.text;
  }
}

TEST(Varlum1Problems9To15, Problem15IsFollowedByTheLastProblemMenu) {
  struct After {
    int problem;
    std::string menu;  // the start of the menu line at (16, 594), drawn last
  };
  const std::string kMenuLine = "TEXT\t16\t594\t1\t1\t15\t";
  for (const After& a : {After{14, kMenuLine + "☆もう１度練習する…１"},
                         After{15, drilltest::LastProblemMenuLine()}}) {
    Varlum1Fixture f;
    f.screen.RANDOMIZE(3);
    const drill::Next next = ProblemNo(a.problem).start(f.d);
    f.Run(next.entry, KeysFor(f.d.SKAI_s, false));
    ASSERT_TRUE(f.FinishedAtFirstAttempt()) << a.problem;
    const std::string last = LastText(f.trace);
    EXPECT_EQ(last.rfind(a.menu, 0), 0u) << last;
  }
}

// --- Every clock seed ----------------------------------------------------------------------

// For every clock seed, the accepted answers a start stores, typed key by key on the answer
// line and with each fraction through F1, end the first attempt right.
class Varlum1EveryClockSeed : public testing::TestWithParam<Entries> {};

TEST_P(Varlum1EveryClockSeed, StoredAnswersTypedKeyByKeyAreRight) {
  const std::set<std::string> answers = drilltest::ExpectRightForEveryClockSeed(
      varlum1::Program(), GetParam().number, [](const drill::Drill& probe) {
        std::vector<std::string> scripts;
        for (const std::string& accepted : {probe.SKAI_s, probe.TKAI1_s}) {
          if (accepted.empty()) continue;
          scripts.push_back(KeysFor(accepted, false));
          if (accepted.find('/') != std::string::npos) scripts.push_back(KeysFor(accepted, true));
        }
        return scripts;
      });
  // Over all 142 seeds the draws give more than 20 different answers.
  EXPECT_GT(answers.size(), drilltest::ClockSeeds().size() / 7) << "the draws vary";
}

INSTANTIATE_TEST_SUITE_P(Problems9To15, Varlum1EveryClockSeed, testing::ValuesIn(kProblems),
                         [](const testing::TestParamInfo<Entries>& info) {
                           return "Problem" + std::to_string(info.param.number);
                         });

// Over the clock seeds every letter and pair the draws can give turns up, and nothing else:
// "c" only as the second letter of problem 13's bracket, pairs different and in order.
TEST(Varlum1Problems9To15, LettersOverTheClockSeeds) {
  std::set<std::string> single9, pair10, pair11, bracket13, single14, pair15, squared12;
  Varlum1Fixture f;
  for (int seed = 0; seed <= 141; ++seed) {
    const auto run = [&](int k) {
      f.screen.RANDOMIZE(seed);
      ProblemNo(k).start(f.d);
    };
    run(9);
    single9.insert(f.d.T_sa(2));
    run(10);
    pair10.insert(f.d.T_sa(13) + f.d.T_sa(14));
    run(11);
    pair11.insert(f.d.T_sa(23) + f.d.T_sa(24));
    run(15);  // one draw holds the sets of problems 12 to 15
    squared12.insert(f.d.F_sa(4));
    EXPECT_EQ(f.d.T_sa(12), "a");
    bracket13.insert(f.d.T_sa(13));
    single14.insert(f.d.T_sa(22));
    pair15.insert(f.d.T_sa(33) + f.d.T_sa(34));
  }
  const std::set<std::string> kLetters{"a", "b", "x", "y"};
  const std::set<std::string> kPairs{"ab", "ax", "ay", "bx", "by", "xy"};
  EXPECT_EQ(single9, kLetters);
  EXPECT_EQ(pair10, kPairs);
  EXPECT_EQ(pair11, kPairs);
  EXPECT_EQ(squared12, (std::set<std::string>{"a*a*b*x", "a*b*b*x", "a*b*x*x"}));
  EXPECT_EQ(bracket13, (std::set<std::string>{"b", "c", "x", "y"}));
  EXPECT_EQ(single14, kLetters);
  EXPECT_EQ(pair15, kPairs);
}

}  // namespace
