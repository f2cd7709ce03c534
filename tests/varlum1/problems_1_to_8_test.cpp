// varlum1 problems 1 to 8, the conventions they share, the rule panel and the empty slots,
// run through the real attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "problems/varlum1/conventions.h"
#include "problems/varlum1/members.h"
#include "problems/varlum1/problems.h"
#include "problems/varlum1/program.h"
#include "problems/varlum1/rule_panel.h"
#include "screen/cp932.h"
#include "tests/support/every_seed.h"
#include "tests/varlum1/varlum1_fixture.h"

namespace {

using varlum1test::Pick;
using varlum1test::Typed;
using varlum1test::TypedWithExponentKey;
using varlum1test::Varlum1Fixture;

using drilltest::DrawnAt;
using drilltest::DrawnLine;
using drilltest::ExpectVerdicts;
using drilltest::LineAt;
using drilltest::TextOps;

// --- Conventions ---------------------------------------------------------------------------

// Every (first pick, second pick) of the draw of two letters: nine equally likely outcomes.
TEST(Varlum1Conventions, TwoLettersDifferInAlphabeticalOrderWithoutC) {
  // Each pick runs from 1 to 3. (1,1) and (2,1) both give ab, so the letters come out in
  // alphabetical order whichever pick comes first.
  const std::map<std::pair<int, int>, std::string> expected = {
      {{1, 1}, "ab"}, {{1, 2}, "ax"}, {{1, 3}, "ay"}, {{2, 1}, "ab"}, {{2, 2}, "bx"},
      {{2, 3}, "by"}, {{3, 1}, "ax"}, {{3, 2}, "bx"}, {{3, 3}, "xy"}};
  std::map<std::string, int> odds;
  for (const auto& [picks, pair] : expected) {
    // A fresh fixture for each pair gives every draw its own scripted random sequence.
    Varlum1Fixture f;
    // Two draws, each Pick(v, 3, 1), give the value v of 1..3 for the first and then the second
    // letter.
    f.screen.ScriptRandom({Pick(picks.first, 3, 1), Pick(picks.second, 3, 1)});
    std::string first, second;
    // The two picks are written into B and P, as the next checks show, and the letters into first
    // and second.
    varlum1::DrawTwoLetters(f.d, f.d.B, f.d.P, first, second);
    EXPECT_EQ(first + second, pair) << picks.first << "," << picks.second;
    EXPECT_EQ(f.d.B, picks.first);
    EXPECT_EQ(f.d.P, picks.second);
    ++odds[pair];
  }
  // Over the nine outcomes, ab, ax and bx each come up twice and ay, by and xy once each.
  EXPECT_EQ(odds, (std::map<std::string, int>{{"ab", 2}, {"ax", 2}, {"bx", 2}, {"ay", 1}, {"by", 1}, {"xy", 1}}));
}

// --- Rule panel ----------------------------------------------------------------------------

TEST(Varlum1RulePanel, SixRulesThenTheSeventhFromProblemSixOn) {
  for (bool seventh : {false, true}) {
    Varlum1Fixture f;
    // Problem06Hint draws the panel with the seventh rule and Problem05Hint draws it without.
    if (seventh)
      varlum1::Problem06Hint(f.d);
    else
      varlum1::Problem05Hint(f.d);
    const auto& t = f.trace;
    EXPECT_EQ(LineAt(t, 48, 117, 11).text, "＜文字式の表し方＞");
    EXPECT_EQ(LineAt(t, 64, 153, 13).first_x, 64);
    EXPECT_EQ(LineAt(t, 64, 153, 13).text.substr(0, 3), "①");
    EXPECT_TRUE(DrawnAt(t, 64, 180, 11));
    EXPECT_TRUE(DrawnAt(t, 64, 207, 13));
    // The right column starts 9 px above the left one: 144 against 153.
    EXPECT_TRUE(DrawnAt(t, 528, 144, 11)) << "right column 9 px above the left";
    EXPECT_TRUE(DrawnAt(t, 528, 171, 13));
    EXPECT_TRUE(DrawnAt(t, 528, 198, 11));
    // Rule 7 at x 528, y 234 is drawn only for the variant with the seventh rule.
    EXPECT_EQ(DrawnAt(t, 528, 234, 13), seventh) << "rule 7";
    EXPECT_EQ(varlum1::M(f.d).XI, 480);
    EXPECT_EQ(varlum1::M(f.d).YI, 18);
    // rfind(prefix, 0) == 0 is a starts-with test, so no trace entry may be a LINE op.
    for (const auto& line : t) EXPECT_NE(line.rfind("LINE\t", 0), 0u) << "text only: " << line;
  }
}

TEST(Varlum1RulePanel, ExponentOfRuleFiveIsTheRaisedOneByteDigit) {
  Varlum1Fixture f;
  varlum1::DrawNotationRules(f.d, varlum1::RuleSeven::Without);
  bool raised_two = false;
  for (const auto& op : TextOps(f.trace))
    if (op.text == "2" && op.y == 171 - 4 && op.colour == 13) raised_two = true;
  EXPECT_TRUE(raised_two);
}

// --- Problem 1 -----------------------------------------------------------------------------

// Draws in start order: mandarin 1..9, box 1..3, adult 90..109, child 5..8, first coin 4..5,
// second coin 1..3, letters 1..6.
std::vector<float> Problem01Draws(int mandarin, int box, int adult, int child, int coin1,
                                  int coin2, int letter) {
  // Each Pick(v, n, low) chooses the value v from n values starting at low, in the order the start
  // draws them. For example, adult 109 is the last of 90..109.
  return {Pick(mandarin, 9, 1), Pick(box, 3, 1),   Pick(adult, 20, 90), Pick(child, 4, 5),
          Pick(coin1, 2, 4),    Pick(coin2, 3, 1), Pick(letter, 6, 1)};
}

TEST(Varlum1Problem01, StoresTheJoinedTextAndAcceptsOne) {
  Varlum1Fixture f;
  // The draws are mandarin 3, box 2, adult 109, child 8, coins 5 and 3, and letter 6.
  f.screen.ScriptRandom(Problem01Draws(3, 2, 109, 8, 5, 3, 6));
  f.Run(varlum1::Problem01);
  EXPECT_EQ(f.d.IM, 1);
  EXPECT_EQ(f.d.TKAI_sa(1, 1), "30!200");
  EXPECT_EQ(f.d.TKAI_sa(2, 1), "1090!800");
  EXPECT_EQ(f.d.TKAI_sa(3, 1), "!50/500");
  EXPECT_EQ(f.d.TKAI_sa(4, 1), "") << "the letter table was never written";
  // SKAI_s is the three texts of TKAI_sa rows 1 to 3 joined in order. Row 4 is empty here and adds
  // nothing.
  EXPECT_EQ(f.d.SKAI_s, "30!2001090!800!50/500");
  EXPECT_EQ(f.d.TKAI1_s, "1");
  // Letter choice 6 puts f and g into T_sa(31) and T_sa(32).
  EXPECT_EQ(f.d.T_sa(31), "f");
  EXPECT_EQ(f.d.T_sa(32), "g");
  EXPECT_EQ(f.d.TANI_sa(0), "  ");
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "ヒント→０、答え→１");
  EXPECT_EQ(LineAt(f.trace, 64, 180, 15).text.substr(0, 3), "③");
}

TEST(Varlum1Problem01, LastPartIsTheLetterTableAsAnEarlierStartLeftIt) {
  Varlum1Fixture f;
  f.Run(varlum1::Problem05);
  // Both starts run on one fixture and share its drill state. Problem01 does not write TKAI_sa(4,
  // 1), so the xy that Problem05 left there stays.
  f.Run(varlum1::Problem01);
  EXPECT_EQ(f.d.TKAI_sa(4, 1), "xy");
}

TEST(Varlum1Problem01, OneIsRightAndShowsEveryItem) {
  Varlum1Fixture f;
  f.screen.ScriptRandom(Problem01Draws(3, 2, 100, 5, 5, 3, 6));
  f.Run(varlum1::Problem01, "1{Enter}");
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  // The four items stand on row 288, 320 px apart.
  for (float x : {32, 352, 672, 992}) EXPECT_TRUE(DrawnAt(f.trace, x, 288, 15)) << x;
  EXPECT_TRUE(DrawnAt(f.trace, 1040, 324, 5)) << "f*g/2 (cm^2)";
}

TEST(Varlum1Problem01, ZeroIsWrongAndShowsTheItemsTwoByTwo) {
  Varlum1Fixture f;
  f.screen.ScriptRandom(Problem01Draws(5, 1, 95, 6, 5, 3, 2));
  f.Run(varlum1::Problem01, "0{Enter}");
  // The wrong answer counts as attempt 1 in KAI, and SFU_a(1) is left at 0.
  EXPECT_EQ(f.d.KAI, 1);
  EXPECT_EQ(f.d.SFU_a(1), 0);
  // This is the trace of the first attempt, taken so that the second attempt's drawing can be
  // checked apart from it.
  const auto first = f.TakeTrace();
  EXPECT_TRUE(DrawnAt(first, 32, 288, 15)) << "item 1";
  EXPECT_TRUE(DrawnAt(first, 352, 288, 15)) << "item 2";
  EXPECT_EQ(LineAt(first, 64, 396, 5).text, "５０×χ＋１００（円）");
  EXPECT_FALSE(DrawnAt(first, 672, 288, 15)) << "item 3 waits for the second attempt";
  // Both items stand on the screen before the program waits for Space.
  const auto prompt = std::find(first.begin(), first.end(),
                                "TEXT\t568\t630\t1\t1\t13\tスペース　キーを押す");
  // The two item checks are repeated on the part of the trace before the Space prompt. Drawing the
  // items after the prompt would not pass them.
  ASSERT_NE(prompt, first.end());
  const std::vector<std::string> before_prompt(first.begin(), prompt);
  EXPECT_TRUE(DrawnAt(before_prompt, 32, 288, 15));
  EXPECT_TRUE(DrawnAt(before_prompt, 352, 288, 15));

  // The Space prompt was answered: the loop makes its next pass.
  f.Run(drill::AttemptLoop, "0{Enter}");
  const auto second = f.TakeTrace();
  EXPECT_EQ(f.d.KAI, 2);
  EXPECT_TRUE(DrawnAt(second, 672, 288, 15));
  EXPECT_TRUE(DrawnAt(second, 992, 288, 15));
  EXPECT_EQ(LineAt(second, 704, 432, 5).text, "５００×χ＋５０×ｙ（円）");
}

// --- Problems 2 to 8 -----------------------------------------------------------------------

TEST(Varlum1Problem02, SevenABIsRightAndShowsPanelAndAnswer) {
  Varlum1Fixture f;
  // Pick(7, 11, 2) is the coefficient 7 out of 2..12.
  f.screen.ScriptRandom({Pick(7, 11, 2)});
  f.Run(varlum1::Problem02, "7ab{Enter}");
  EXPECT_EQ(f.d.SKAI_s, "7ab");
  EXPECT_EQ(f.d.TKAI1_s, "");
  EXPECT_EQ(f.d.TANI_sa(0), " ① "_sj);
  const DrawnLine question = LineAt(f.trace, 64, 288, 15);
  EXPECT_EQ(question.text, "①ｂ×７×ａ");
  EXPECT_EQ(question.first_x, 64);
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 48, 117, 11).text, "＜文字式の表し方＞");
  // Problem 2 shows six rules, so rule 7's spot at x 528, y 234 stays empty.
  EXPECT_FALSE(DrawnAt(f.trace, 528, 234, 13)) << "six rules";
  const DrawnLine answer = LineAt(f.trace, 80, 360, 13);
  EXPECT_EQ(answer.text, "＝７ａｂ");
  EXPECT_EQ(answer.first_x, 80);
}

TEST(Varlum1Problem02, OtherOrdersAndTheMultiplicationSignAreWrong) {
  // The lambda runs after each wrong answer. After a wrong first attempt the hint panel is drawn
  // but the worked answer row at 360 is not.
  ExpectVerdicts(varlum1::Program(), varlum1::Problem02, {Pick(7, 11, 2)},
                 {{"7ba", false}, {"ab7", false}, {"7*a*b", false}},
                 [](const drilltest::AnswerFixture& f, const drilltest::Verdict&) {
                   EXPECT_TRUE(DrawnAt(f.trace, 48, 117, 11))
                       << "the hint after a wrong first attempt";
                   EXPECT_FALSE(DrawnAt(f.trace, 80, 360, 13)) << "no worked answer yet";
                 });
}

struct LetterCase {
  int pick;
  std::string letter;
};
// Picks 1 to 4 stand for the letters a, b, x and y, in that order.
const LetterCase kLetters[] = {{1, "a"}, {2, "b"}, {3, "x"}, {4, "y"}};

TEST(Varlum1Problems03To05, EachLetterGivesItsQuestionAndAnswer) {
  for (const auto& c : kLetters) {
    SCOPED_TRACE(c.letter);
    Varlum1Fixture f3, f4, f5;
    // Each problem draws its letter from its own range: 11..14 for problem 3, 21..24 for problem 4
    // and 1..4 for problem 5. The same offset picks the same letter in all three.
    f3.screen.ScriptRandom({Pick(10 + c.pick, 4, 11)});
    f3.Run(varlum1::Problem03);
    EXPECT_EQ(f3.d.SKAI_s, c.letter);
    EXPECT_EQ(f3.d.TANI_sa(0), " ② "_sj);
    f4.screen.ScriptRandom({Pick(20 + c.pick, 4, 21)});
    f4.Run(varlum1::Problem04);
    EXPECT_EQ(f4.d.SKAI_s, "-" + c.letter);
    EXPECT_EQ(f4.d.TANI_sa(0), " ③ "_sj);
    f5.screen.ScriptRandom({Pick(c.pick, 4, 1)});
    f5.Run(varlum1::Problem05);
    EXPECT_EQ(f5.d.SKAI_s, c.letter + "2");
    EXPECT_EQ(f5.d.TANI_sa(0), " ④ "_sj);
    // None of problems 3 to 5 writes TKAI1_s or TKAI2_s, and all three leave TANI_sa(2) as a
    // single space.
    for (auto* f : {&f3, &f4, &f5}) {
      EXPECT_EQ(f->d.TKAI1_s, "");
      EXPECT_EQ(f->d.TKAI2_s, "");
      EXPECT_EQ(f->d.TANI_sa(2), " ");
    }
  }
}

TEST(Varlum1Problem03, ShowsChiForXAndWantsTheLetterAlone) {
  // Pick 13 of 11..14 is the third letter, x. The question shows it as χ, but it is typed as plain
  // x.
  ExpectVerdicts(varlum1::Program(), varlum1::Problem03, {Pick(13, 4, 11)},
                 {{"x", true}, {"1x", false}, {"X", false}},
                 [](const drilltest::AnswerFixture& f, const drilltest::Verdict&) {
                   EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "②１×χ");
                 });
}

TEST(Varlum1Problem05, ExponentKeyOrPlainTwoAreRightTheProductIsWrong) {
  ExpectVerdicts(varlum1::Program(), varlum1::Problem05, {Pick(3, 4, 1)},
                 {{"x^2", true}, {"x2", true}, {"x*x", false}, {"xx", false}, {"2x", false}},
                 [](const drilltest::AnswerFixture& f, const drilltest::Verdict& c) {
                   // The stored answer is x2 whichever way the exponent is typed: with the
                   // exponent key (x^2) or as a plain 2.
                   EXPECT_EQ(f.d.SKAI_s, "x2");
                   if (c.right) {
                     const DrawnLine answer = LineAt(f.trace, 80, 360, 13);
                     EXPECT_EQ(answer.text, "＝χ2") << "the 2 raised, one-byte";
                     EXPECT_EQ(answer.first_x, 80);
                   }
                 });
}

// The choice of the repeated letter, 1 to 4, for problem 6 (and 7, ten entries on).
struct ProductCase {
  int choice;
  std::string repeated, compared;
};
// Choices 3 and 4 both repeat x, so they give the same compared form.
const ProductCase kProducts[] = {
    {1, "a", "a2bx"}, {2, "b", "ab2x"}, {3, "x", "abx2"}, {4, "x", "abx2"}};

TEST(Varlum1Problems06And07, ChoiceGivesTheRepeatedLetterAndTheExponentForm) {
  for (const auto& c : kProducts) {
    SCOPED_TRACE(c.choice);
    Varlum1Fixture f6, f7;
    // The first draw is the coefficient 5 out of 2..13 and the second the repeated-letter choice
    // out of 1..4.
    f6.screen.ScriptRandom({Pick(5, 12, 2), Pick(c.choice, 4, 1)});
    f6.Run(varlum1::Problem06);
    EXPECT_EQ(f6.d.SKAI_s, "5" + c.compared);
    EXPECT_EQ(varlum1::M(f6.d).PP1, c.choice);
    EXPECT_EQ(f6.d.F_sa(4), c.repeated);
    // F_sa(1) to F_sa(3) hold a, b and x in order and F_sa(4) the repeated letter. Problem 7 uses
    // F_sa(11) to F_sa(14) and PP2 instead.
    EXPECT_EQ(f6.d.F_sa(1) + f6.d.F_sa(2) + f6.d.F_sa(3), "abx");
    f7.screen.ScriptRandom({Pick(13, 12, 2), Pick(c.choice, 4, 1)});
    f7.Run(varlum1::Problem07);
    // Problem 7 stores the same form as problem 6 with a minus sign in front.
    EXPECT_EQ(f7.d.SKAI_s, "-13" + c.compared);
    EXPECT_EQ(varlum1::M(f7.d).PP2, c.choice);
    EXPECT_EQ(f7.d.F_sa(14), c.repeated);
    EXPECT_EQ(f7.d.F_sa(11) + f7.d.F_sa(12) + f7.d.F_sa(13), "abx");
    EXPECT_EQ(f7.d.TANI_sa(1), "　"_sj);
    EXPECT_EQ(f7.d.TANI_sa(2), "  ");
  }
}

TEST(Varlum1Problems06And07, QuestionsAndWorkedAnswers) {
  Varlum1Fixture f6, f7;
  f6.screen.ScriptRandom({Pick(5, 12, 2), Pick(1, 4, 1)});
  f6.Run(varlum1::Problem06, "5a^2bx{Enter}");
  EXPECT_EQ(LineAt(f6.trace, 64, 288, 15).text, "①χ×ａ×５×ｂ×ａ");
  EXPECT_TRUE(f6.FinishedAtFirstAttempt());
  // The repeated a is shown with the one-byte 2 raised, as in rule five.
  EXPECT_EQ(LineAt(f6.trace, 80, 360, 13).text, "＝５ａ2ｂχ");
  EXPECT_TRUE(DrawnAt(f6.trace, 528, 234, 13)) << "seven rules";

  f7.screen.ScriptRandom({Pick(5, 12, 2), Pick(1, 4, 1)});
  f7.Run(varlum1::Problem07, "5a2bx{Enter}");
  EXPECT_EQ(LineAt(f7.trace, 64, 288, 15).text, "①χ×ａ×５×ｂ×（－１）×ａ");
  // Problem 7's question has a factor of -1, so typing 5a2bx without the minus leaves SFU_a(7) at
  // 0.
  EXPECT_EQ(f7.d.SFU_a(7), 0) << "the sign left out is wrong";
}

TEST(Varlum1Problem08, LetterTwoToFiveAfterA) {
  const std::string second[] = {"b", "x", "y", "c"};
  for (int p = 2; p <= 5; ++p) {
    Varlum1Fixture f;
    // Pick(12, 12, 2) is the coefficient 12 out of 2..13, and Pick(p, 4, 2) the second letter out
    // of 2..5.
    f.screen.ScriptRandom({Pick(12, 12, 2), Pick(p, 4, 2)});
    f.Run(varlum1::Problem08);
    // The values 2 to 5 give b, x, y and c for the letter after a.
    EXPECT_EQ(f.d.SKAI_s, "12(a+" + second[p - 2] + ")");
    EXPECT_EQ(f.d.TKAI1_s, "");
  }
  Varlum1Fixture f;
  f.screen.ScriptRandom({Pick(3, 12, 2), Pick(4, 4, 2)});
  f.Run(varlum1::Problem08, "3(a+y){Enter}");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①（ａ＋ｙ）×３");
  EXPECT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 80, 360, 13).text, "＝３（ａ＋ｙ）");
}

// --- Every stored answer, typed, is judged right -------------------------------------------

// For every problem and every clock seed, the answer that the start stores, typed key by key
// in a whole run of the program, ends the first attempt right. Problem 1's stored joined
// text is not meant to be typed: its answer is "1". Problems with an exponent are typed both
// ways.
class Varlum1Property : public testing::TestWithParam<int> {};

TEST_P(Varlum1Property, StoredAnswerTypedIsRightForEverySeed) {
  const int k = GetParam();
  const std::set<std::string> answers = drilltest::ExpectRightForEveryClockSeed(
      varlum1::Program(), k, [k](const drill::Drill& probe) {
        // Problem 1 is answered with TKAI1_s, "1", and not with its joined stored text.
        const std::string answer = k == 1 ? probe.TKAI1_s : probe.SKAI_s;
        std::vector<std::string> scripts;
        // The std::set drops the second script when the answer has no exponent and both typings
        // are the same.
        for (const std::string& typed :
             std::set<std::string>{Typed(answer), TypedWithExponentKey(answer)})
          scripts.push_back(typed + "{Enter}");
        return scripts;
      });
  if (k > 1) {
    // More than three distinct answers across the seeds shows the draws change the answer. Problem
    // 1 is left out because its answer stays "1".
    EXPECT_GT(answers.size(), 3u) << "the draws vary";
  }
}

// testing::Range(1, 9) is half-open, giving problems 1 to 8, and the name generator names each one
// Problem1 to Problem8.
INSTANTIATE_TEST_SUITE_P(Problems1To8, Varlum1Property, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Problem" + std::to_string(info.param);
                         });

// --- The slot table ----------------------------------------------------------------------

TEST(Varlum1Slots, SlotKHoldsProblemK) {
  const auto& slots = *varlum1::Program().slots;
  // The slot table is indexed from 1, so slot[1] is problem 1.
  EXPECT_EQ(slots.slot[1].start, varlum1::Problem01);
  EXPECT_EQ(slots.slot[8].answer, varlum1::Problem08Answer);
  // saigo() is 15, the same value the key storm test passes as its last bound.
  EXPECT_EQ(varlum1::Program().saigo(), 15);
}

}  // namespace
