// Judging: exact comparison of the typed answer, without its blanks, with three answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/answer/answer.h"
#include "tests/support/drill_fixture.h"

namespace {

using drilltest::DrillFixture;

struct JudgeCase {
  std::string skai, tkai1, tkai2;
  std::string typed;
  float verdict;
};

TEST(JudgeTest, VerdictTable) {
  const std::vector<JudgeCase> cases = {
      {"7ab", "", "", "7ab", 2},
      {"7ab", "", "", "7ba", 1},
      {"7ab", "", "", "7AB", 1},
      {"7ab", "", "", "7*a*b", 1},
      {"7ab", "", "", "ab7", 1},
      {"7ab", "", "", "7 a b ", 2},       // blanks do not count
      {"7ab", "", "", "７ab", 1},          // full width is another character
      {"a/3", "", "", "a/3", 2},
      {"-x+3", "3-x", "", "3-x", 2},      // the second accepted answer
      {"-x+3", "3-x", "-1x+3", "-1x+3", 2},  // the third
      {"-x+3", "3-x", "-1x+3", "x-3", 1},
      {"", "", "", "", 1},                // no accepted answer: nothing matches
      {"5", "", "", "", 1},
  };
  for (const auto& c : cases) {
    DrillFixture f;
    f.d.SKAI_s = c.skai;
    f.d.TKAI1_s = c.tkai1;
    f.d.TKAI2_s = c.tkai2;
    f.d.AINP_s = c.typed;
    f.d.FF = 3;  // the editor's mode is overwritten
    drill::JudgeAnswer(f.d);
    EXPECT_EQ(f.d.FF, c.verdict) << '"' << c.typed << "\" against " << c.skai;
  }
}

TEST(JudgeTest, LeavesTheTypedAnswerWithoutBlanks) {
  DrillFixture f;
  f.d.SKAI_s = "3a";
  f.d.AINP_s = " 3 a";
  drill::JudgeAnswer(f.d);
  EXPECT_EQ(f.d.AINP_s, "3a");
  EXPECT_EQ(f.d.A_s, "3a");
  EXPECT_EQ(f.d.SKAI_s, "3a");
}

}  // namespace
