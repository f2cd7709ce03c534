// For every problem of kobrix2 and every clock seed, the one answer its start is built for,
// typed key by key in a whole run of the program, ends the first attempt right.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "problems/kobrix2/program.h"
#include "tests/kobrix2/kobrix2_fixture.h"
#include "tests/support/every_seed.h"
#include "tests/support/keys.h"

namespace {

constexpr int kProblems = 10;

class Kobrix2Property : public testing::TestWithParam<int> {};

TEST_P(Kobrix2Property, StoredAnswerTypedIsRightForEverySeed) {
  const int k = GetParam();
  std::set<std::string> answers;
  drilltest::ExpectRightForEveryClockSeed(
      kobrix2::Program(), k, [&answers](const drill::Drill& probe) {
        const std::string& answer = kobrix2test::BuiltAnswer(probe);
        answers.insert(answer);
        return std::vector<std::string>{drilltest::Typed(answer) + "{Enter}"};
      });
  EXPECT_GT(answers.size(), 3u) << "the draws vary";
}

INSTANTIATE_TEST_SUITE_P(EveryProblem, Kobrix2Property, testing::Range(1, kProblems + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Problem" + std::to_string(info.param);
                         });

}  // namespace
