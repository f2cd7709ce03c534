// The sides page and problems 5 to 8, the left and right sides of its two relations, through
// the real attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "problems/tessup/members.h"
#include "problems/tessup/problems.h"
#include "problems/tessup/sides_page.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;
using drilltest::ExpectVerdicts;
using tessuptest::Fixture;

// The sixteen draws, in order: T(1), coin, T(2), coin, units and tens of T(21), T(22), coin,
// units and tens of T(23), coin, three letters, the inequality and which relation is the
// equation.
const std::vector<float> kPage = {0.5f, 0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.9f,
                                  0.1f, 0.1f, 0.9f, 0.9f, 0.1f, 0.1f, 0.9f, 0.9f};

TEST(TessupSidesPage, LowestAndHighestDrawsGiveTheRangesEnds) {
  struct Case {
    float r;
    std::string relation_a, relation_b;
    std::string signs;  // X$(1..5) afterwards
  };
  const Case cases[] = {
      // Coins of 0: every signed number negative; letters a, b, x; "]" drawn, A the equation.
      {0.0f, "a=-2b-3", "12x-3]-33", "]<>[="},
      // Coins of 1: positive; letters y, x, b; "[" drawn, B the equation.
      {0.99f, "y[8x+8", "58b+8=78", "]<>[="},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.screen.ScriptRandom(std::vector<float>(16, c.r));
    tessup::BuildSidesPage(f.d);
    EXPECT_EQ(tessup::RelationA(f.d), c.relation_a);
    EXPECT_EQ(tessup::RelationB(f.d), c.relation_b);
    std::string signs;
    for (int i = 1; i <= 5; ++i) signs += f.d.X_sa(i);
    EXPECT_EQ(signs, c.signs);
    EXPECT_EQ(f.d.F_sa(3), "0") << "other letters' entries keep the number text";
  }
}

TEST(TessupSidesPage, DrawsTakenInTheirOrder) {
  Fixture f;
  std::vector<float> draws = kPage;
  draws.push_back(0.125f);
  f.screen.ScriptRandom(draws);
  tessup::BuildSidesPage(f.d);
  EXPECT_EQ(f.d.screen.RND(), 0.125f) << "sixteen draws, no more";
  EXPECT_EQ(f.d.T_a(1), -5);
  EXPECT_EQ(f.d.T_a(23), 33);
  EXPECT_EQ(tessup::RelationA(f.d), "y[-5a+3");
  EXPECT_EQ(tessup::RelationB(f.d), "12b+3=33");
  EXPECT_EQ(tessup::RightSideOfA(f.d), "-5a+3");
  EXPECT_EQ(tessup::LeftSideOfB(f.d), "12b+3");
}

// Over many pages of the seeded generator: three different letters, one equation, the
// constants always signed, no number of size 0 or 1, and the second relation's numbers in
// their digit ranges.
TEST(TessupSidesPage, PagesFromTheGeneratorKeepTheirShape) {
  Fixture f;
  f.screen.RANDOMIZE(3);
  for (int page = 0; page < 500; ++page) {
    tessup::BuildSidesPage(f.d);
    const auto& d = f.d;
    ASSERT_NE(d.F_sa(1), d.F_sa(2));
    ASSERT_NE(d.F_sa(1), d.F_sa(21));
    ASSERT_NE(d.F_sa(2), d.F_sa(21));
    ASSERT_EQ((d.X_sa(6) == "=") + (d.X_sa(7) == "="), 1);
    for (int i : {2, 22}) ASSERT_TRUE(d.T_sa(i)[0] == '+' || d.T_sa(i)[0] == '-') << d.T_sa(i);
    for (int i : {1, 21, 23}) ASSERT_NE(d.T_sa(i)[0], '+');
    const int units21 = static_cast<int>(d.T_a(21)) % 10, size23 = std::abs(static_cast<int>(d.T_a(23)));
    ASSERT_TRUE(d.T_a(21) >= 12 && d.T_a(21) <= 58 && units21 >= 2 && units21 <= 8) << d.T_a(21);
    ASSERT_TRUE(size23 >= 33 && size23 <= 78 && size23 % 10 >= 3 && size23 % 10 <= 8) << d.T_a(23);
    ASSERT_TRUE(std::abs(d.T_a(1)) >= 2 && std::abs(d.T_a(1)) <= 8);
  }
}

TEST(TessupProblem05, LeftSideMkOrTheMinusPairAreRight) {
  ExpectVerdicts(tessup::Program(), tessup::Problem05, kPage,
                 {{"y", true}, {"mk", true}, {"--5,-5", true},
                  {"Y", false}, {"a", false}, {"y[", false},
                  {"-5,5", false}, {"mkk", false}});
  Fixture f;
  f.RunDrawn(tessup::Problem05, kPage);
  EXPECT_EQ(f.d.IM, 5);
  EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, "次の式の左辺を答えなさい。");
  EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, "①ｙ≦－５ａ＋３　（左辺）");
  EXPECT_TRUE(DrawnAt(f.trace, 96, 288, 15));
  EXPECT_EQ(f.d.SKAI_s, "y");
  EXPECT_EQ(f.d.TKAI1_s, "mk");
  EXPECT_EQ(f.d.TKAI2_s, "--5,-5");
}

TEST(TessupProblem05, HooksShowTheSideNamesAndTheLetter) {
  Fixture f;
  f.RunDrawn(tessup::Problem05, kPage, "a{Enter}");
  auto first = f.TakeTrace();
  EXPECT_EQ(LineAt(first, 48, 117, 11).text, "＜左辺、右辺、両辺＞");
  EXPECT_EQ(LineAt(first, 64, 153, 13).text, "１）左辺…等号（＝）または、不等号（＜＞≦≧）の左側の式");
  EXPECT_EQ(LineAt(first, 64, 180, 11).text, "２）右辺…等号（＝）または、不等号（＜＞≦≧）の右側の式");
  EXPECT_EQ(LineAt(first, 64, 207, 13).text, "３）両辺…左辺と右辺の両方の式");
  EXPECT_FALSE(DrawnAt(first, 80, 342, 13)) << "the letter stays hidden";
  f.Run(drill::AttemptLoop, "y{Enter}");
  const drilltest::DrawnLine answer = LineAt(f.trace, 80, 342, 13);
  EXPECT_EQ(answer.text, "ｙ");
  EXPECT_EQ(answer.first_x, 80);
  EXPECT_EQ(f.d.SFU_a(5), 1);
}

// --- Problems 6 to 8 ---------------------------------------------------------------------------

// Relation A a<-5b+3, relation B 12x+3=33.
const std::vector<float> kPageWithBEquation = {0.5f, 0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.9f,
                                               0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.3f, 0.9f};

TEST(TessupProblems06To08, EachAsksItsSideOfItsRelation) {
  ExpectVerdicts(tessup::Program(), tessup::Problem06, kPageWithBEquation,
                 {{"-5b+3", true}, {"mk", true}, {"--5,-5", true},
                  {"+3-5b", false}, {"a<-5b+3", false}, {"-5,5", false}});
  ExpectVerdicts(tessup::Program(), tessup::Problem07, kPageWithBEquation,
                 {{"12x+3", true}, {"mk", true}, {"--5,-5", true},
                  {"12x", false}, {"12x+3=", false}});
  ExpectVerdicts(tessup::Program(), tessup::Problem08, kPageWithBEquation,
                 {{"33", true}, {"mk", true}, {"+33", false},
                  {"12x+3", false}});
  const struct {
    drill::EntryFn start;
    const char* instruction;
    const char* item;
    const char* side;
  } problems[] = {
      {tessup::Problem06, "次の式の右辺を答えなさい。", "②ａ＜－５ｂ＋３　（右辺）", "－５ｂ＋３"},
      {tessup::Problem07, "次の式の左辺を答えなさい。", "③１２χ＋３＝３３　（左辺）", "１２χ＋３"},
      {tessup::Problem08, "次の式の右辺を答えなさい。", "④１２χ＋３＝３３　（右辺）", "３３"},
  };
  for (const auto& p : problems) {
    Fixture f;
    f.RunDrawn(p.start, kPageWithBEquation, "mk{Enter}");
    EXPECT_EQ(LineAt(f.trace, 64, 72, 15).text, p.instruction);
    EXPECT_EQ(LineAt(f.trace, 64, 288, 15).text, p.item);
    EXPECT_EQ(LineAt(f.trace, 48, 117, 11).text, "＜左辺、右辺、両辺＞");
    const drilltest::DrawnLine side = LineAt(f.trace, 80, 342, 13);
    EXPECT_EQ(side.text, p.side);
    EXPECT_EQ(side.first_x, 80);
  }
}

// Problems 6 and 7 lay only X(31), their item's column and the rows 288 and 342; problem 8 a
// whole grid with the fourth column back on the first.
TEST(TessupProblems06To08, GridOfEachStart) {
  const struct {
    drill::EntryFn start;
    std::vector<float> columns;  // X(31..34)
    float y33;
  } cases[] = {
      {tessup::Problem06, {64, 64, -1, -1}, -1},
      {tessup::Problem07, {64, -1, 64, -1}, -1},
      {tessup::Problem08, {64, 384, 704, 64}, 396},
  };
  for (const auto& c : cases) {
    Fixture f;
    for (int i = 31; i <= 38; ++i) f.d.X_a(i) = f.d.Y_a(i) = -1;
    f.Run(c.start);
    for (int i = 31; i <= 34; ++i) EXPECT_EQ(f.d.X_a(i), c.columns[i - 31]) << i;
    EXPECT_EQ(f.d.Y_a(31), 288);
    EXPECT_EQ(f.d.Y_a(32), 342);
    EXPECT_EQ(f.d.Y_a(33), c.y33);
    EXPECT_EQ(f.d.Y_a(37), -1);
  }
}

}  // namespace
