// Whole sessions of kobrix2 through the replay tool: a pass over all ten problems from
// problem 1, and the view mode, a start number 11 that is asked again and problem 10 with
// the last-problem menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "problems/kobrix2/program.h"
#include "tests/kobrix2/kobrix2_fixture.h"
#include "tests/support/replay_run.h"
#include "tests/support/session_lines.h"

namespace {

using drilltest::Count;
using drilltest::LastText;
using drilltest::ProgressMark;

const char kTitle[] = "TEXT\t256\t90\t2\t2\t13\tPendal2";

// The keys of the answers the starts of problems first..last store when run in order from
// clock seed 12 (no draw is made between two problems of a pass, so a replayed pass begun at
// problem first gets the same ones).
std::vector<std::string> AnswerKeys(int first, int last) {
  drilltest::DrillFixture f;
  f.screen.RANDOMIZE(12);
  std::vector<std::string> keys;
  for (int k = first; k <= last; ++k) {
    kobrix2::Program().slots->slot[k].start(f.d);
    keys.push_back(drilltest::Typed(kobrix2test::BuiltAnswer(f.d)) + "{Enter}");
  }
  return keys;
}

TEST(Kobrix2Session, TenProblemsRightAtTheFirstAttemptEndAtTheLastProblemMenu) {
  std::string keys = "11{Enter}";  // practise, from problem 1
  const std::vector<std::string> answers = AnswerKeys(1, 10);
  for (size_t i = 0; i < answers.size(); ++i)
    keys += answers[i] + (i + 1 < answers.size() ? "2" : "");
  const std::vector<std::string> lines = drilltest::Replay("kobrix2", "12:00:00", keys);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), 1) << "cell " << k;
    EXPECT_EQ(Count(lines, ProgressMark(k, "×")), 0) << "cell " << k;
  }
  EXPECT_EQ(LastText(lines), drilltest::LastProblemMenuLine());
  EXPECT_EQ(Count(lines, kTitle), 1);
}

TEST(Kobrix2Session, ViewModeThenStartNumberElevenIsAskedAgain) {
  // View mode: problems 1 to 10, one Enter each, then the title menu again.
  std::string keys = "2";
  for (int k = 1; k <= 10; ++k) keys += "{Enter}";
  keys += "111{Enter}10{Enter}" + AnswerKeys(10, 10)[0];
  const std::vector<std::string> lines = drilltest::Replay("kobrix2", "12:00:00", keys);
  // Each problem's badge once in view mode; problem 10's once more in practice.
  for (int k = 1; k <= 10; ++k) {
    const std::string badge =
        "TEXT\t" + std::string(k < 10 ? "12" : "4") + "\t81\t1\t1\t5\t " + std::to_string(k);
    EXPECT_EQ(Count(lines, badge), k < 10 ? 1 : 2) << "problem " << k;
  }
  EXPECT_EQ(Count(lines, kTitle), 2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("何番から始めますか") != std::string::npos;
                          }),
            2);
  EXPECT_EQ(Count(lines, ProgressMark(10, "○")), 1);
  EXPECT_EQ(LastText(lines), drilltest::LastProblemMenuLine());
}

}  // namespace
