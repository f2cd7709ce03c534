// Whole sessions of varlum2 through the replay tool: view mode over the seventeen problems, a
// start number beyond the last that is asked again, and a pass that reaches problem 17 and
// its last-problem menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "problems/varlum2/program.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/replay_run.h"
#include "tests/support/session_lines.h"

namespace {

using drilltest::Count;
using drilltest::LastText;
using drilltest::ProgressMark;

const char kTitle[] = "TEXT\t256\t90\t2\t2\t13\tSorvin2";
const char kStartNumberPrompt[] = "何番から始めますか";

// The keys that answer problems first..last, their starts run in order from clock seed 12
// as a pass begun at `first` runs them (no draw is made between two problems of a pass, and
// the starts of 5 and 6 carry FMAESU from one to the next). Problem 7 is answered "1"; with
// by_f1 a fraction goes through F1.
std::vector<std::string> AnswerKeys(int first, int last, bool by_f1) {
  drilltest::DrillFixture f(17);
  f.screen.RANDOMIZE(12);
  std::vector<std::string> keys;
  for (int k = first; k <= last; ++k) {
    varlum2::Program().slots->slot[k].start(f.d);
    keys.push_back(drilltest::KeysFor(k == 7 ? f.d.TKAI1_s : f.d.SKAI_s, by_f1));
  }
  return keys;
}

long CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string Badge(int k) {
  return "TEXT\t" + std::string(k < 10 ? "12" : "4") + "\t81\t1\t1\t5\t " + std::to_string(k);
}

TEST(Varlum2Session, ViewModeThenEighteenAskedAgainThenAPassToTheLastProblemMenu) {
  // View mode: problems 1 to 17, one Enter each, then the title menu again.
  std::string keys = "2";
  for (int k = 1; k <= 17; ++k) keys += "{Enter}";
  // Practise: 18 is asked again, 1 is taken. Practice reseeds from the clock (seed 12).
  keys +=
      "1"
      "18{Enter}"
      "1{Enter}";
  const std::vector<std::string> by_f1 = AnswerKeys(1, 17, true);
  const std::vector<std::string> by_slash = AnswerKeys(1, 17, false);
  for (size_t i = 0; i < by_f1.size(); ++i)
    keys += (i % 2 == 0 ? by_f1[i] : by_slash[i]) + (i + 1 < by_f1.size() ? "2" : "");

  const std::vector<std::string> lines = drilltest::Replay("varlum2", "12:00:00", keys);
  // Each badge once in view mode and once in practice; slot 18 is never shown.
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(Count(lines, Badge(k)), 2) << "problem " << k;
  EXPECT_EQ(Count(lines, Badge(18)), 0);
  EXPECT_EQ(Count(lines, kTitle), 2) << "view mode ends at the title menu";
  EXPECT_EQ(CountContaining(lines, kStartNumberPrompt), 2) << "18 is asked again";
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), 1) << "cell " << k;
    EXPECT_EQ(Count(lines, ProgressMark(k, "×")), 0) << "cell " << k;
  }
  EXPECT_EQ(LastText(lines), drilltest::LastProblemMenuLine()) << "no way on after problem 17";
}

}  // namespace
