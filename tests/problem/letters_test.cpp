// The letter table and the draw of different letters from it: which letters come out, which
// picks are kept, and what the table holds afterwards (later code of a start may read it).
// Below them the taking of one entry that those draws stand on, and the coin between the
// letter pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/problem/letters.h"
#include "framework/problem/take_entry.h"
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

// The entry comes back, the gap closes up to entry n, and the counter ends where the loop
// leaves it: at n after a move, at the pick when nothing moves (a pick past n as well, which
// the last of a run of draws may make).
TEST(TakeEntry, TakesTheEntryAndClosesTheGapUpToN) {
  struct Case {
    float pick, n;
    std::string taken;
    std::vector<std::string> after;
    float counter;
  };
  for (const Case& c : std::vector<Case>{
           {2, 5, "b", {"a", "c", "d", "e", "e", "f"}, 5},
           {1, 3, "a", {"b", "c", "c", "d", "e", "f"}, 3},
           {5, 5, "e", {"a", "b", "c", "d", "e", "f"}, 5},
           {2, 1, "b", {"a", "b", "c", "d", "e", "f"}, 2},
       }) {
    DrillFixture f;
    drill::SetLetterTable(f.d, "abcdef");
    float counter = -1;
    EXPECT_EQ(drill::TakeEntry(f.d.X_sa, c.pick, c.n, &counter), c.taken) << c.pick << " of " << c.n;
    EXPECT_EQ(Table(f.d, 6), c.after) << c.pick << " of " << c.n;
    EXPECT_EQ(counter, c.counter) << c.pick << " of " << c.n;
  }
}

// A list of numbers the same way; with no counter named no member is touched.
TEST(TakeEntry, NumbersWithoutACounter) {
  DrillFixture f;
  for (int i = 1; i <= 4; ++i) f.d.X_a(i) = 10.0f * i;
  f.d.II = 7;
  EXPECT_EQ(drill::TakeEntry(f.d.X_a, 1, 4), 10);
  EXPECT_EQ((std::vector<float>{f.d.X_a(1), f.d.X_a(2), f.d.X_a(3), f.d.X_a(4)}),
            (std::vector<float>{20, 30, 40, 40}));
  EXPECT_EQ(f.d.II, 7);
}

// One draw into P decides both sides; each member takes its pair's letter in order, and the
// members not named keep what they held.
TEST(LetterPairs, OneCoinGivesEachSideItsPair) {
  for (int coin = 1; coin <= 2; ++coin) {
    DrillFixture f;
    f.screen.ScriptRandom({Pick(coin, 2, 1), Pick(3, 5, 1)});
    f.d.F_sa(3) = "0";
    drill::DrawLetterPairs(f.d, {&f.d.F_sa(1), &f.d.F_sa(2)}, {&f.d.F_sa(21)});
    const std::string got = f.d.F_sa(1) + f.d.F_sa(2) + "," + f.d.F_sa(21);
    EXPECT_EQ(got, coin == 1 ? "ab,x" : "xy,a");
    EXPECT_EQ(f.d.P, coin);
    EXPECT_EQ(f.d.F_sa(3), "0");
    EXPECT_EQ(f.screen.RND_INT(5, 1), 3) << "the coin is the only draw";
  }
}

}  // namespace
