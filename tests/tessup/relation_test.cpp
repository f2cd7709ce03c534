// The relation page, problems 1 to 4, their rule panel and worked answer, through the real
// attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "problems/tessup/members.h"
#include "problems/tessup/problems.h"
#include "problems/tessup/relation_page.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::ExpectVerdicts;
using tessuptest::Fixture;
using tessuptest::KeysWithFunctionKeys;

struct Item {
  std::string sentence, form, reversed;
};

Item ItemOf(Fixture& f, int k) {
  const int base = tessup::ItemBase(k);
  return {scr::ToUtf8(f.d.T_sa(base + 3)), f.d.T_sa(base + 4), f.d.T_sa(base + 5)};
}

// The worked example: b and x, then the positions 4 of 6, 5 of 5, 1 of 4 and 2 of 3.
const std::vector<float> kBxPage = {0.3f, 0.5f, 0.55f, 0.9f, 0.1f, 0.4f};

TEST(TessupRelationPage, WorkedExampleDealsFourTemplatesInDrawnOrder) {
  Fixture f;
  f.screen.ScriptRandom(kBxPage);
  tessup::BuildRelationPage(f.d);
  EXPECT_EQ(f.d.T_sa(1), "b");
  EXPECT_EQ(f.d.T_sa(2), "x");
  const std::vector<std::vector<std::string>> expected = {
      {"bはx以下", "b[x", "x]b"},
      {"bはx未満", "b<x", "x>b"},
      {"bとxは等しい", "b=x", "x=b"},
      {"bはxより大きい", "b>x", "x<b"},
  };
  for (int k = 1; k <= 4; ++k) {
    const Item item = ItemOf(f, k);
    EXPECT_EQ((std::vector<std::string>{item.sentence, item.form, item.reversed}), expected[k - 1])
        << "item " << k;
  }
  EXPECT_EQ(f.d.II, 3);
  EXPECT_EQ(f.d.P, 2);
  // Templates 2 and 5 were left out; they stand first in the lists.
  EXPECT_EQ(f.d.F_sa(1), "b<x");
  EXPECT_EQ(f.d.F_sa(2), "b]x");
}

// The last position every time moves nothing; the first every time moves the whole list.
TEST(TessupRelationPage, LastOrFirstPositionEveryTime) {
  struct Case {
    float r;
    std::string a, b;
    std::vector<std::string> forms;  // items 1 to 4
    std::vector<std::string> lists;  // F$(1..6) afterwards
  };
  const Case cases[] = {
      {0.99f, "y", "x", {"y<x", "y]x", "y[x", "y>x"}, {"y=x", "y<x", "y>x", "y[x", "y]x", "y<x"}},
      {0.0f, "a", "b", {"a=b", "a<b", "a>b", "a[b"}, {"a]b", "a<b", "a<b", "a<b", "a<b", "a<b"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.screen.ScriptRandom(std::vector<float>(6, c.r));
    tessup::BuildRelationPage(f.d);
    EXPECT_EQ(f.d.T_sa(1) + f.d.T_sa(2), c.a + c.b);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ItemOf(f, k).form, c.forms[k - 1]) << c.r << " " << k;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.d.F_sa(i), c.lists[i - 1]) << c.r << " " << i;
  }
}

// Over many pages of the seeded generator: two different letters, four different sentences,
// each form letter A - sign - letter B and its reversed form mirrored; the page writes no
// other entry of T$().
TEST(TessupRelationPage, PagesFromTheGeneratorKeepTheirShape) {
  Fixture f;
  f.screen.RANDOMIZE(7);
  std::set<std::string> templates_seen;
  for (int page = 0; page < 400; ++page) {
    for (int i = 0; i <= 40; ++i) f.d.T_sa(i) = "n";
    tessup::BuildRelationPage(f.d);
    const std::string a = f.d.T_sa(1), b = f.d.T_sa(2);
    ASSERT_NE(a, b);
    std::set<std::string> sentences;
    for (int k = 1; k <= 4; ++k) {
      const Item item = ItemOf(f, k);
      sentences.insert(item.sentence);
      ASSERT_EQ(item.form.size(), 3u);
      EXPECT_EQ(item.form.substr(0, 1) + item.form.substr(2), a + b);
      const std::string mirrored = std::string("=><][").substr(std::string("=<>[]").find(item.form[1]), 1);
      EXPECT_EQ(item.reversed, b + mirrored + a) << item.form;
      templates_seen.insert(std::to_string(k) + item.sentence.substr(item.sentence.size() - 6));
    }
    EXPECT_EQ(sentences.size(), 4u);
    for (int i = 3; i <= 40; ++i) {
      const bool item_entry = i % 10 >= 3 && i % 10 <= 5 && i <= 35;
      if (!item_entry) {
        ASSERT_EQ(f.d.T_sa(i), "n") << i;
      }
    }
  }
  EXPECT_EQ(templates_seen.size(), 4u * 6u) << "every template comes as every item";
}

// --- Problems 1 to 4 -------------------------------------------------------------------------

TEST(TessupProblem01, ShowsItemOneAndTakesEitherDirectionOnly) {
  ExpectVerdicts(tessup::Program(), tessup::Problem01, kBxPage,
                 {{"b{F5}x", true}, {"x{F6}b", true}, {"b[x", true},
                  {"b<x", false}, {"x[b", false}, {"B[X", false}});
  Fixture f;
  f.RunDrawn(tessup::Problem01, kBxPage);
  EXPECT_EQ(f.d.IM, 1);
  EXPECT_EQ(f.d.SKAI_s, "b[x");
  EXPECT_EQ(f.d.TKAI1_s, "x]b");
  EXPECT_EQ(f.d.TKAI2_s, "");
  EXPECT_EQ(f.d.TANI_sa(0), "  ");
  EXPECT_EQ(f.d.TANI_sa(1), "　　"_sj);
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①ｂはχ以下");
  EXPECT_TRUE(DrawnAt(f.trace, 96, 288, 15)) << "a blank cell after ①";
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "次の数量の関係を等式か不等式に表しなさい。");
}

// A right first answer: the panel, then the worked answer, both left for the menu.
TEST(TessupProblem01, RightFirstAnswerShowsThePanelThenBothForms) {
  Fixture f;
  f.RunDrawn(tessup::Problem01, kBxPage, "b{F5}x{Enter}");
  ASSERT_TRUE(f.FinishedAtFirstAttempt());
  EXPECT_EQ(LineAt(f.trace, 48, 117, 11).text, "＜関係を表す式＞");
  EXPECT_EQ(LineAt(f.trace, 80, 342, 13).text, "ｂ≦χ");
  EXPECT_EQ(LineAt(f.trace, 80, 396, 15).text, "または");
  EXPECT_EQ(LineAt(f.trace, 80, 450, 13).text, "χ≧ｂ");
  int panel = -1, answer = -1, i = 0;
  for (const auto& op : drilltest::TextOps(f.trace)) {
    if (op.y == 117 && panel < 0) panel = i;
    if (op.y == 342 && answer < 0) answer = i;
    ++i;
  }
  EXPECT_LT(panel, answer);
}

TEST(TessupProblem04, ItemFourWithTheMinusPairOfLetterA) {
  const std::vector<float> draws = {0.1f, 0.1f, 0.2f, 0.9f, 0.1f, 0.7f};
  ExpectVerdicts(tessup::Program(), tessup::Problem04, draws,
                 {{"a{F6}b", true}, {"b{F5}a", true}, {"-a,a", true},
                  {"a{F5}b", false}});
  Fixture f;
  f.RunDrawn(tessup::Problem04, draws, "-a,a{Enter}");
  EXPECT_EQ(f.d.IM, 4);
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "④ａはｂ以上");
  EXPECT_EQ(f.d.TKAI2_s, "-a,a");
  EXPECT_EQ(LineAt(f.trace, 80, 342, 13).text, "ａ≧ｂ") << "the worked answer shows both forms";
  EXPECT_EQ(LineAt(f.trace, 80, 450, 13).text, "ｂ≦ａ");
  // The last position every time: nothing moves, item 4 is template 3.
  const std::vector<float> last(6, 0.99f);
  ExpectVerdicts(tessup::Program(), tessup::Problem04, last, {{"y>x", true}, {"x<y", true}});
  Fixture g;
  g.RunDrawn(tessup::Problem04, last);
  EXPECT_EQ(LineAt(g.trace, 64, 288, 15).text, "④ｙはχより大きい");
}

// Problems 1 to 3 show items ①, ② and ③ of one page at (64, 288); problem 3's grid folds its
// third column back, and its worked answer stands at x 80 like the others'.
TEST(TessupProblems01To03, EachShowsItsOwnItemAndDrawsItsAnswerAtX80) {
  const std::vector<std::string> questions = {"①ｂはχ以下", "②ｂはχ未満", "③ｂとχは等しい"};
  const std::vector<std::string> forms = {"b[x", "b<x", "b=x"};
  const drill::EntryFn starts[] = {tessup::Problem01, tessup::Problem02, tessup::Problem03};
  for (int k = 1; k <= 3; ++k) {
    Fixture f;
    f.RunDrawn(starts[k - 1], kBxPage, KeysWithFunctionKeys(forms[k - 1]));
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, questions[k - 1]);
    EXPECT_TRUE(f.FinishedAtFirstAttempt()) << k;
    EXPECT_EQ(LineAt(f.trace, 80, 396, 15).text, "または") << k;
    EXPECT_EQ(f.d.X_a(33), k == 3 ? 64 : 704);
    EXPECT_EQ(f.d.X_a(34), k == 3 ? 384 : 1024);
  }
  Fixture f;
  f.RunDrawn(tessup::Problem04, kBxPage);
  EXPECT_EQ(f.d.X_a(33), 704);
  EXPECT_EQ(f.d.X_a(34), 64);
  EXPECT_EQ(f.d.Y_a(36), 558);
}

// Three wrong answers: the panel after the first, nothing new after the second, the worked
// answer below the panel after the third.
TEST(TessupProblems01To04, WrongAnswersShowThePanelThenNothingThenTheWorkedAnswer) {
  const drill::EntryFn starts[] = {tessup::Problem01, tessup::Problem02, tessup::Problem03,
                                   tessup::Problem04};
  for (drill::EntryFn start : starts) {
    Fixture f;
    f.RunDrawn(start, kBxPage, "Q{Enter}");
    auto first = f.TakeTrace();
    EXPECT_EQ(f.d.KAI, 1);
    EXPECT_EQ(LineAt(first, 48, 117, 11).text, "＜関係を表す式＞");
    const struct {
      float x, y;
      int colour;
      const char* text;
    } rules[] = {
        {64, 153, 13, "１）ａとｂは等しい→ａ＝ｂ"},
        {64, 180, 11, "２）ａはｂより小さい→ａ＜ｂ，ｂ＞ａ"},
        {64, 207, 13, "３）ａはｂより大きい→ａ＞ｂ，ｂ＜ａ"},
        {496, 153, 11, "４）ａはｂ以上→ａ≧ｂ，ｂ≦ａ"},
        {496, 180, 13, "５）ａはｂ以下→ａ≦ｂ，ｂ≧ａ"},
        {496, 207, 11, "６）ａはｂ未満→ａ＜ｂ，ｂ＞ａ"},
    };
    for (const auto& r : rules) {
      const drilltest::DrawnLine line = LineAt(first, r.x, r.y, r.colour);
      EXPECT_EQ(line.text, r.text);
      EXPECT_EQ(line.first_x, r.x);
    }
    EXPECT_FALSE(DrawnAt(first, 80, 342, 13)) << "no worked answer yet";
    EXPECT_NE(std::find(first.begin(), first.end(), "TEXT\t568\t630\t1\t1\t13\tスペース　キーを押す"),
              first.end());
    EXPECT_EQ(tessup::M(f.d).XI, 16);
    EXPECT_EQ(tessup::M(f.d).YI, 108);

    f.Run(drill::AttemptLoop, "Q{Enter}");
    auto second = f.TakeTrace();
    EXPECT_EQ(f.d.KAI, 2);
    for (const auto& op : drilltest::TextOps(second))
      EXPECT_TRUE(op.y >= 560) << "only the answer line, its mark and the prompt: " << op.text;

    f.Run(drill::AttemptLoop, "Q{Enter}");
    auto third = f.TakeTrace();
    EXPECT_EQ(f.d.KAI, 3);
    EXPECT_EQ(f.d.SFU_a(f.d.IM), 1) << "finished";
    EXPECT_FALSE(DrawnAt(third, 48, 117, 11)) << "the panel is not drawn again";
    EXPECT_EQ(LineAt(third, 80, 396, 15).text, "または");
  }
}

// Every entry builds a fresh page: a repeat draws six new values.
TEST(TessupProblem02, EveryEntryBuildsItsOwnPage) {
  Fixture f;
  f.RunDrawn(tessup::Problem01, {0.3f, 0.5f, 0.55f, 0.9f, 0.1f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  f.Run(tessup::Problem02);
  EXPECT_EQ(f.d.IM, 2);
  EXPECT_EQ(f.d.SKAI_s, "a<b") << "item 2 of the second page";
}

}  // namespace
