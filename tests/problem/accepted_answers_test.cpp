// The accepted answers a start leaves for the judge: the fixed extra answers, built once in
// framework/problem.
#include <gtest/gtest.h>

#include <string>

#include "framework/problem/extra_answers.h"
#include "tests/support/drill_fixture.h"

namespace {

TEST(ExtraAnswers, BuiltFromTheAlternativeAndTheFirstNumber) {
  struct Case {
    std::string alternative, first, mk, xq, minus_pair;
  };
  const Case cases[] = {{"", "3", "mk", "xq", "-3,3"},
                        {"", "-5", "mk", "xq", "--5,-5"},
                        {"", "a", "mk", "xq", "-a,a"},
                        {"+2", "10", "mk+2", "xq+2", "-10,10"}};
  for (const Case& c : cases) {
    drilltest::DrillFixture f;
    f.d.TKAI_sa(1, 2) = c.alternative;
    f.d.T_sa(1) = c.first;
    EXPECT_EQ(drill::MkAnswer(f.d), c.mk);
    EXPECT_EQ(drill::XqAnswer(f.d), c.xq);
    EXPECT_EQ(drill::MinusPairAnswer(f.d), c.minus_pair);
  }
}

}  // namespace
