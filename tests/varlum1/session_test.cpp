// Whole sessions of varlum1 through the replay tool: a pass over all fifteen problems from
// problem 1, and the view mode, a start number that is asked again and a pass from the
// middle with fractions typed through F1 and with "/".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "problems/varlum1/program.h"
#include "screen/headless_screen.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/replay_run.h"
#include "tests/support/session_lines.h"

namespace {

namespace fs = std::filesystem;

using drilltest::Count;
using drilltest::CountContaining;
using drilltest::LastText;
using drilltest::ProblemBadge;
using drilltest::ProgressMark;

const char* const kLastProblemMenu = drilltest::LastProblemMenuLine();
const char kTitle[] = "TEXT\t256\t90\t2\t2\t13\tSorvin1";
const char kStartNumberPrompt[] = "何番から始めますか";

// Runs varlum1 at 12:00:00 (clock seed 12) with the keys; the trace lines. With png, the
// final screen is kept there.
std::vector<std::string> Replay(const std::string& keys, const fs::path& png = {}) {
  return drilltest::Replay("varlum1", "12:00:00", keys, png);
}

// The answers the starts of problems first..last store, run in order from the clock seed.
// No draw is made between two problems of a pass, so the replayed pass gets the same ones.
// An answer is typed as it stands when it holds plain characters only (problem 1's first
// accepted text joins four notebook items with root signs; its second is "1"); with by_f1 a
// fraction of a number goes through the fraction key F1, denominator first.
std::vector<std::string> AnswerKeys(int first, int last, bool by_f1) {
  drilltest::DrillFixture f;
  f.screen.RANDOMIZE(12);
  std::vector<std::string> keys;
  for (int k = first; k <= last; ++k) {
    varlum1::Program().slots->slot[k].start(f.d);
    const std::string& s = f.d.SKAI_s;
    const bool plain = std::all_of(s.begin(), s.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) ||
             std::string("+-*/()").find(c) != std::string::npos;
    });
    keys.push_back(drilltest::KeysFor(plain ? s : f.d.TKAI1_s, by_f1));
  }
  return keys;
}

TEST(Varlum1Session, FifteenProblemsRightAtTheFirstAttemptEndAtTheLastProblemMenu) {
  std::string keys =
      "1"
      "1{Enter}";  // practise, from problem 1
  const std::vector<std::string> answers = AnswerKeys(1, 15, false);
  for (size_t i = 0; i < answers.size(); ++i)
    keys += answers[i] + (i + 1 < answers.size() ? "2" : "");

  // One problem screen is kept for people to look at: problem 15 answered, its rule panel and
  // worked answer, the fifteen circles and the last-problem menu.
  const fs::path artifacts = fs::path(DRILLS_SOURCE_DIR) / "tests" / "artifacts";
  fs::create_directories(artifacts);
  const fs::path png = artifacts / "varlum1_problem15_last_menu.png";
  fs::remove(png);
  const std::vector<std::string> lines = Replay(keys, png);

  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), 1) << "cell " << k;
    EXPECT_EQ(Count(lines, ProgressMark(k, "×")), 0) << "cell " << k;
  }
  EXPECT_EQ(LastText(lines), kLastProblemMenu);
  EXPECT_EQ(Count(lines, kTitle), 1);  // no way back to the title menu on the road
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("KEY\t", 0) == 0; }),
            static_cast<long>(scr::ParseKeyScript(keys).size()));
  EXPECT_TRUE(fs::exists(png));
}

TEST(Varlum1Session, ViewModeThenAStartNumberAskedAgainThenProblemsNineToFifteen) {
  // View mode: problems 1 to 15, one Enter each, then the title menu again.
  std::string keys = "2";
  for (int k = 1; k <= 15; ++k) keys += "{Enter}";
  // Practise: 16 is asked again, 9 is taken. Practice reseeds from the clock, so the draws
  // are those of a pass begun at problem 9 with seed 12.
  keys +=
      "1"
      "16{Enter}"
      "9{Enter}";
  const std::vector<std::string> by_f1 = AnswerKeys(9, 15, true);
  const std::vector<std::string> by_slash = AnswerKeys(9, 15, false);
  for (size_t i = 0; i < by_f1.size(); ++i)
    keys += (i % 2 == 0 ? by_f1[i] : by_slash[i]) + (i + 1 < by_f1.size() ? "2" : "");
  ASSERT_NE(by_f1[0], by_slash[0]);  // problem 9 is typed with F1

  const std::vector<std::string> lines = Replay(keys);
  // Each problem's badge number once in view mode and, from 9 on, once more in practice.
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(Count(lines, ProblemBadge(k)), k < 9 ? 1 : 2) << "problem " << k;
  }
  EXPECT_EQ(Count(lines, kTitle), 2);
  EXPECT_EQ(CountContaining(lines, kStartNumberPrompt), 2);
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(Count(lines, ProgressMark(k, "○")), k < 9 ? 0 : 1) << "cell " << k;
  EXPECT_EQ(LastText(lines), kLastProblemMenu);
}

}  // namespace
