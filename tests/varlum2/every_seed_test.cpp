// For every problem of varlum2 and every clock seed, the answer its start stores, typed key by
// key in a whole run of the program, ends the first attempt right. Problem 7 stores no text to
// type: its answer is "1".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/every_seed.h"
#include "tests/varlum2/varlum2_fixture.h"

namespace {

class Varlum2EveryClockSeed : public testing::TestWithParam<int> {};

TEST_P(Varlum2EveryClockSeed, StoredAnswerTypedIsRight) {
  const int k = GetParam();
  const std::set<std::string> stored = drilltest::ExpectRightForEveryClockSeed(
      varlum2::Program(), k, [k](const drill::Drill& probe) {
        const std::string& answer = k == 7 ? probe.TKAI1_s : probe.SKAI_s;
        return std::vector<std::string>{drilltest::Typed(answer) + "{Enter}"};
      });
  // Problem 11's value is one of three numbers; the others have more.
  if (k != 7) {
    EXPECT_GE(stored.size(), 3u) << "the draws vary";
  }
}

INSTANTIATE_TEST_SUITE_P(Problems, Varlum2EveryClockSeed, testing::Range(1, 18),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Problem" + std::to_string(info.param);
                         });

}  // namespace
