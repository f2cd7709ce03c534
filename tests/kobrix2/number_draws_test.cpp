// The number generators of kobrix2: the draws of different values, the rewrite of a
// coefficient -1, the three twin generators and how many random numbers each start takes.
#include "problems/kobrix2/number_draws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "problems/kobrix2/generators.h"
#include "screen/cp932.h"
#include "tests/kobrix2/kobrix2_fixture.h"

namespace {

using kobrix2test::Joined;
using kobrix2test::Kobrix2Fixture;
using kobrix2test::LetterChoice;
using kobrix2test::Pick;
using kobrix2test::Positions;

std::vector<float> Drawn(Kobrix2Fixture& f, int first, int count) {
  std::vector<float> values;
  for (int i = first; i < first + count; ++i) values.push_back(f.d.T_a(i));
  return values;
}

// Every combination of positions gives four different values; the first two draws never take
// the fifth value of the list; the 72 combinations give 72 different quadruples.
TEST(Kobrix2Draws, EveryPositionCombinationGivesDifferentValues) {
  for (float fifth : {1.0f, 11.0f}) {
    std::set<std::vector<float>> quadruples;
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 3; ++p2)
        for (int p3 = 1; p3 <= 3; ++p3)
          for (int p4 = 1; p4 <= 2; ++p4) {
            Kobrix2Fixture f;
            f.screen.ScriptRandom(Positions({p1, p2, p3, p4}));
            kobrix2::DrawWithoutReplacement(f.d, 21, 4, fifth);
            const std::vector<float> v = Drawn(f, 21, 4);
            EXPECT_EQ(std::set<float>(v.begin(), v.end()).size(), 4u);
            EXPECT_NE(v[0], fifth);
            EXPECT_NE(v[1], fifth);
            for (float x : v) EXPECT_TRUE(x == 2 || x == 3 || x == 5 || x == 7 || x == fifth);
            quadruples.insert(v);
          }
    EXPECT_EQ(quadruples.size(), 72u) << "fifth " << fifth;
  }
}

struct DrawCase {
  std::vector<int> positions;
  float fifth;
  std::vector<float> values;
  float x1, x2;  // what the list holds in its first two places afterwards
};

TEST(Kobrix2Draws, WorkedDraws) {
  const DrawCase cases[] = {
      {{2, 3, 3, 1}, 11, {3, 7, 11, 2}, 2, 5},  // 11 taken at draw 3: nothing moves
      {{1, 1, 1, 2}, 11, {2, 3, 5, 11}, 7, 11},
      {{2, 1, 3, 2}, 1, {3, 2, 1, 7}, 5, 7},
      {{4, 3, 1}, 1, {7, 5, 2}, 3, 1},  // three draws: the third's removal is done
  };
  for (const auto& c : cases) {
    Kobrix2Fixture f;
    f.screen.ScriptRandom(Positions(c.positions));
    kobrix2::DrawWithoutReplacement(f.d, 1, static_cast<int>(c.positions.size()), c.fifth);
    EXPECT_EQ(Drawn(f, 1, static_cast<int>(c.values.size())), c.values);
    EXPECT_EQ(f.d.X_a(1), c.x1);
    EXPECT_EQ(f.d.X_a(2), c.x2);
    EXPECT_EQ(f.d.P, c.positions.back());
  }
}

TEST(Kobrix2Draws, OnlyMinusOneBecomesABareMinus) {
  Kobrix2Fixture f;
  f.d.T_a(3) = -1;
  f.d.T_a(23) = -2;
  f.d.T_a(4) = 1;
  for (int k : {3, 4, 23}) f.d.T_sa(k) = "x";
  for (int k : {3, 4, 23}) kobrix2::RewriteUnitCoefficient(f.d, k);
  EXPECT_EQ(f.d.T_sa(3), "-");
  EXPECT_EQ(f.d.T_sa(23), "x") << "the digits stay";
  EXPECT_EQ(f.d.T_sa(4), "x") << "+1 is never rewritten";
}

TEST(Kobrix2Generators, Numbers12) {
  Kobrix2Fixture f;
  // T(21) and T(23) are drawn as 2 to 9 and negated.
  f.screen.ScriptRandom({Pick(9, 8, 2), Pick(2, 8, 2), Pick(9, 8, 2), Pick(3, 8, 2), Pick(10, 9, 2),
                         Pick(8, 8, 2), LetterChoice(2)});
  kobrix2::GenerateNumbers12(f.d);
  EXPECT_EQ(Drawn(f, 1, 5), (std::vector<float>{9, 2, 9, 18, 81}));
  EXPECT_EQ(Drawn(f, 21, 5), (std::vector<float>{-3, 10, -8, -30, 24}));
  EXPECT_EQ(f.d.T_sa(22), "10");
  EXPECT_EQ(f.d.F_sa(1), "x");
  EXPECT_EQ(f.d.F_sa(21), "a");
}

TEST(Kobrix2Generators, Numbers34) {
  Kobrix2Fixture f;
  // Set 1: 3, 5, 1, 7; set 2: 2, 3, 5, 1.
  f.screen.ScriptRandom(
      Joined({Positions({2, 2, 3, 2}), Positions({1, 1, 1, 2}), {LetterChoice(1)}}));
  kobrix2::GenerateNumbers34(f.d);
  EXPECT_EQ(Drawn(f, 1, 8), (std::vector<float>{3, 5, -1, 7, -5, 35, -3, 21}));
  EXPECT_EQ(Drawn(f, 21, 8), (std::vector<float>{-2, 3, -5, 1, -15, 3, 10, -2}));
  EXPECT_EQ(f.d.X_sa(1), "ﾀ3/5ﾀ"_sj);
  EXPECT_EQ(f.d.X_sa(2), "-ﾀ2/3ﾀ"_sj);
  EXPECT_EQ(f.d.T_sa(3), "-");
  EXPECT_EQ(f.d.T_sa(23), "-5");
  EXPECT_EQ(f.d.T_sa(24), "1") << "a 1 keeps its digit";
  EXPECT_EQ(f.d.F_sa(1), "a");
  EXPECT_EQ(f.d.F_sa(21), "x");
}

// The worked rows of set 2: positions, T(21..28), the two fractions and T$(23).
TEST(Kobrix2Generators, Numbers56SecondSet) {
  struct Row {
    std::vector<int> positions;
    std::vector<float> values;
    const char* x2;
    const char* x3;
    const char* t23;
  };
  const Row rows[] = {
      {{1, 1, 1, 1}, {2, 3, -5, 7, -15, 21, -10, 14}, "ﾀ3/2ﾀ", "ﾀ2/3ﾀ", "-5"},
      {{1, 1, 3, 1}, {2, 3, -1, 5, -3, 15, -2, 10}, "ﾀ3/2ﾀ", "ﾀ2/3ﾀ", "-"},
      {{1, 1, 1, 2}, {2, 3, -5, 1, -15, 3, -10, 2}, "ﾀ3/2ﾀ", "ﾀ2/3ﾀ", "-5"},
      {{4, 3, 3, 2}, {7, 5, -1, 3, -5, 15, -7, 21}, "ﾀ5/7ﾀ", "ﾀ7/5ﾀ", "-"},
  };
  for (const auto& r : rows) {
    Kobrix2Fixture f;
    f.screen.ScriptRandom(
        Joined({Positions({1, 1, 3}), Positions(r.positions), {LetterChoice(1)}}));
    kobrix2::GenerateNumbers56(f.d);
    EXPECT_EQ(Drawn(f, 21, 8), r.values);
    EXPECT_EQ(f.d.X_sa(2), scr::ToCp932(r.x2));
    EXPECT_EQ(f.d.X_sa(3), scr::ToCp932(r.x3));
    EXPECT_EQ(f.d.T_sa(23), r.t23);
    // Set 1: 2, 3, -1, with its -1 kept whole.
    EXPECT_EQ(Drawn(f, 1, 6), (std::vector<float>{2, 3, -1, 6, -2, 2}));
    EXPECT_EQ(f.d.T_sa(3), "-1");
  }
}

// Each start takes exactly its generator's draws: the value scripted after them is the next
// one the generator hands out.
TEST(Kobrix2Generators, EachStartTakesItsDrawsOnly) {
  const std::pair<int, int> kDraws[] = {{1, 7}, {2, 7}, {3, 9}, {4, 9}, {5, 8},
                                        {6, 8}, {7, 5}, {8, 9}, {9, 7}, {10, 7}};
  for (const auto& [k, count] : kDraws) {
    Kobrix2Fixture f;
    std::vector<float> script = Joined({Positions({1, 1, 1, 1}), Positions({1, 1, 1, 1})});
    script.resize(count, 0.5f);
    script.push_back(0.8125f);
    f.screen.ScriptRandom(script);
    const drill::Next next = kobrix2::Program().slots->slot[k].start(f.d);
    EXPECT_EQ(next.entry, drill::AttemptLoop);
    EXPECT_EQ(f.screen.RND(), 0.8125f) << "problem " << k;
  }
}

}  // namespace
