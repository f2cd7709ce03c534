// Whole sessions of tessup through the replay tool: a pass over all fifteen problems from
// problem 1 that ends at the last-problem menu, and view mode over the fifteen problems, a
// start number of 16 asked again and a pass from the middle; the empty slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/tessup/program.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/replay_run.h"
#include "tests/support/session_lines.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using drilltest::Count;
using drilltest::CountContaining;
using drilltest::LastText;
using drilltest::ProblemBadge;
using drilltest::ProgressMark;

const char kTitle[] = "TEXT\t256\t90\t2\t2\t13\tMordane";

std::vector<std::string> Replay(const std::string& keys) {
  return drilltest::Replay("tessup", "12:00:00", keys);
}

// The answers the starts of problems first..last store, run in order from the clock seed 12:
// no draw is made between two problems of a pass, so the replayed pass gets the same ones.
// Problem 15 is answered with "1".
std::vector<std::string> AnswerKeys(int first, int last) {
  drilltest::DrillFixture f;
  f.screen.RANDOMIZE(12);
  std::vector<std::string> keys;
  for (int k = first; k <= last; ++k) {
    tessup::Program().slots->slot[k].start(f.d);
    keys.push_back(tessuptest::KeysWithFunctionKeys(k == 15 ? f.d.TKAI1_s : f.d.SKAI_s));
  }
  return keys;
}

// Practice from problem `first`: each answer, then "2" for the next problem but after the last.
std::string PassKeys(int first) {
  std::string keys;
  const std::vector<std::string> answers = AnswerKeys(first, 15);
  for (size_t i = 0; i < answers.size(); ++i) keys += answers[i] + (i + 1 < answers.size() ? "2" : "");
  return keys;
}

TEST(TessupSession, FifteenProblemsRightAtTheFirstAttemptEndAtTheLastProblemMenu) {
  const std::vector<std::string> lines = Replay("11{Enter}" + PassKeys(1));
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), 1) << "cell " << k;
    EXPECT_EQ(Count(lines, ProgressMark(k, "×")), 0) << "cell " << k;
  }
  EXPECT_EQ(LastText(lines), drilltest::LastProblemMenuLine());
  EXPECT_EQ(Count(lines, kTitle), 1);
}

TEST(TessupSession, ViewModeThenAStartNumberAskedAgainThenProblemsTwelveToFifteen) {
  std::string keys = "2";
  for (int k = 1; k <= 15; ++k) keys += "{Enter}";
  keys += "116{Enter}12{Enter}" + PassKeys(12);
  const std::vector<std::string> lines = Replay(keys);
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(Count(lines, ProblemBadge(k)), k < 12 ? 1 : 2) << "problem " << k;
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), k < 12 ? 0 : 1) << "cell " << k;
  }
  EXPECT_EQ(Count(lines, kTitle), 2) << "view mode ends at the title menu";
  EXPECT_EQ(CountContaining(lines, "何番から始めますか"), 2) << "16 is asked again";
  EXPECT_EQ(LastText(lines), drilltest::LastProblemMenuLine());
}

TEST(TessupSlots, FifteenProblems) { EXPECT_EQ(tessup::Program().saigo(), 15); }

}  // namespace
