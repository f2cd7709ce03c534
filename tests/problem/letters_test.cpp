// The letter table and the draw of different letters from it: which letters come out, which
// picks are kept, and what the table holds afterwards (later code of a start may read it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/problem/letters.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/keys.h"

namespace {

using drilltest::DrillFixture;
using drilltest::Pick;

std::vector<std::string> Table(const drill::Drill& d, int n) {
  std::vector<std::string> table;
  for (int i = 1; i <= n; ++i) table.push_back(d.X_sa(i));
  return table;
}

TEST(Letters, TableWritesOneLetterAnEntryAndLeavesTheRest) {
  DrillFixture f;
  f.d.X_sa(4) = "old";
  drill::SetLetterTable(f.d, "abx");
  EXPECT_EQ(Table(f.d, 4), (std::vector<std::string>{"a", "b", "x", "old"}));
}

// Two letters among the first four of five: the first taken out closes the gap up to the
// fourth entry only; the fifth never moves, and the second is not taken out.
TEST(Letters, TwoFromTheFrontOfALongerTable) {
  DrillFixture f;
  f.screen.ScriptRandom({Pick(1, 3, 1), Pick(3, 3, 1)});
  std::string first, second;
  float p = 0, b = 0;
  const drill::LetterDraw draws[] = {{b, first, 3}, {p, second, 3}};
  drill::DrawDifferentLetters(f.d, "abxyc", 4, draws);
  EXPECT_EQ(first, "a");
  EXPECT_EQ(second, "y");
  EXPECT_EQ(b, 1);
  EXPECT_EQ(p, 3);
  EXPECT_EQ(Table(f.d, 5), (std::vector<std::string>{"b", "x", "y", "y", "c"}));
}

// Three letters into one pick member, the loop counted in a member: 4 choices, then 3, then 2.
TEST(Letters, ThreeFromAShrinkingListWithTheCounterKept) {
  DrillFixture f;
  f.screen.ScriptRandom({Pick(4, 4, 1), Pick(1, 3, 1), Pick(2, 2, 1)});
  std::string l1, l2, l3;
  float p = 0, counter = 0;
  const drill::LetterDraw draws[] = {{p, l1, 4}, {p, l2, 3}, {p, l3, 2}};
  drill::DrawDifferentLetters(f.d, "abxy", 4, draws, &counter);
  EXPECT_EQ(l1 + l2 + l3, "yax");
  EXPECT_EQ(p, 2) << "the last pick";
  EXPECT_EQ(counter, 3) << "the second letter's gap closed through entry 2; the last moves none";
  EXPECT_EQ(Table(f.d, 4), (std::vector<std::string>{"b", "x", "x", "y"}));
}

// The second letter comes from one fewer choice, so it can never repeat the first.
TEST(Letters, SecondFromTheLettersLeft) {
  for (int first = 1; first <= 3; ++first) {
    for (int second = 1; second <= 2; ++second) {
      DrillFixture f;
      f.screen.ScriptRandom({Pick(first, 3, 1), Pick(second, 2, 1)});
      std::string a, b;
      float p = 0;
      const drill::LetterDraw draws[] = {{p, a, 3}, {p, b, 2}};
      drill::DrawDifferentLetters(f.d, "abcxyz", 6, draws);
      EXPECT_NE(a, b) << first << ", " << second;
      EXPECT_EQ(f.d.X_sa(6), "z") << "the last entry keeps its letter";
    }
  }
}

}  // namespace
