// For every problem and every clock seed, the answers that the start stores, typed key by key
// in a whole run of the program, end the first attempt right.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "problems/tessup/program.h"
#include "tests/support/every_seed.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using tessuptest::KeysWithFunctionKeys;

// Problems 1 to 4 take the reversed form too; "[" and "]" go in by F5 and F6. Problem 15
// stores no typed meaning: its answer is "1".
std::vector<std::string> StoredAnswersTyped(int k, const drill::Drill& probe) {
  if (k == 15) return {KeysWithFunctionKeys(probe.TKAI1_s)};
  std::vector<std::string> scripts = {KeysWithFunctionKeys(probe.SKAI_s)};
  if (k <= 4) scripts.push_back(KeysWithFunctionKeys(probe.TKAI1_s));
  return scripts;
}

class TessupEverySeed : public testing::TestWithParam<int> {};

TEST_P(TessupEverySeed, StoredAnswerTypedIsRight) {
  const int k = GetParam();
  const std::set<std::string> stored = drilltest::ExpectRightForEveryClockSeed(
      tessup::Program(), k, [k](const drill::Drill& probe) { return StoredAnswersTyped(k, probe); });
  if (k < 15) {
    EXPECT_GT(stored.size(), 3u) << "the draws vary";
  }
}

INSTANTIATE_TEST_SUITE_P(Problems, TessupEverySeed, testing::Range(1, 16),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Problem" + std::to_string(info.param);
                         });

}  // namespace

namespace {

// Every start clears the figure routines' point table G(1..10, 1..2), and nothing else of it.
TEST(TessupStarts, EveryStartClearsThePointTable) {
  for (int k = 1; k <= 15; ++k) {
    tessuptest::Fixture f;
    f.d.G_a(1, 1) = f.d.G_a(10, 2) = f.d.G_a(0, 1) = 7;
    tessup::Program().slots->slot[k].start(f.d);
    EXPECT_EQ(f.d.G_a(1, 1), 0) << "problem " << k;
    EXPECT_EQ(f.d.G_a(10, 2), 0) << "problem " << k;
    EXPECT_EQ(f.d.G_a(0, 1), 7) << "problem " << k;
  }
}

}  // namespace
