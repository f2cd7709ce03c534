// What every one of kobrix1 problems 1 to 14 must do: its hooks draw the same picture when
// called again, and for every clock seed its stored answers, typed key by key in a whole run
// of the program, end the first attempt right.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "problems/kobrix1/program.h"
#include "tests/kobrix1/linear_fixture.h"
#include "tests/support/every_seed.h"

namespace {

using kobrix1test::KeysFor;
using kobrix1test::LinearFixture;
using kobrix1test::Typed;

constexpr int kLast = 14;

TEST(Kobrix1Problems1To14, HooksDrawTheSamePictureWhenCalledAgain) {
  for (int k = 1; k <= kLast; ++k) {
    LinearFixture f;
    const auto& slot = kobrix1::Program().slots->slot[k];
    f.Run(slot.start);
    for (auto hook : {slot.hint, slot.step, slot.answer}) {
      f.TakeTrace();
      hook(f.d);
      const auto first = f.TakeTrace();
      hook(f.d);
      EXPECT_EQ(f.TakeTrace(), first) << "problem " << k;
      EXPECT_FALSE(first.empty()) << "problem " << k;
    }
  }
}

class Kobrix1Property : public testing::TestWithParam<int> {};

// The fields' expected texts typed one after the other (fractions also through F1), and the
// two template answers where the answer is one field.
TEST_P(Kobrix1Property, StoredAnswersTypedAreRightForEverySeed) {
  const std::set<std::string> answers = drilltest::ExpectRightForEveryClockSeed(
      kobrix1::Program(), GetParam(), [](const drill::Drill& probe) {
        std::set<std::string> scripts;
        for (bool by_f1 : {false, true}) {
          std::string keys;
          for (int field = 1; field <= probe.KOTAE_SU; ++field)
            keys += KeysFor(probe.TKAI_sa(field, 1), by_f1);
          scripts.insert(keys);
        }
        if (probe.KOTAE_SU == 1)
          for (const std::string& answer : {probe.TKAI1_s, probe.TKAI2_s})
            if (!answer.empty()) scripts.insert(Typed(answer) + "{Enter}");
        return std::vector<std::string>(scripts.begin(), scripts.end());
      });
  EXPECT_GT(answers.size(), 3u) << "the draws vary";
}

INSTANTIATE_TEST_SUITE_P(Problems1To14, Kobrix1Property, testing::Range(1, kLast + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Problem" + std::to_string(info.param);
                         });

}  // namespace
