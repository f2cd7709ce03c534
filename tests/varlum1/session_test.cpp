// A whole pass of varlum1 through the replay tool: all fifteen problems from problem 1, each
// answered right at the first attempt, ending at the last-problem menu.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "problems/varlum1/program.h"
#include "screen/cp932.h"
#include "screen/headless_screen.h"
#include "tests/support/drill_fixture.h"

namespace {

namespace fs = std::filesystem;

// The replay tool stands beside this test binary at the top of the build directory.
fs::path ReplayTool() { return fs::read_symlink("/proc/self/exe").parent_path() / "replay"; }

int RunTool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// An accepted answer the learner types as it stands: plain characters only (problem 1's
// first accepted text joins four notebook items and holds a root sign; its second is "1").
bool TypedAsItStands(const std::string& answer) {
  if (answer.empty()) return false;
  for (char c : answer)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string("+-*/()").find(c) == std::string::npos)
      return false;
  return true;
}

TEST(Varlum1Session, FifteenProblemsRightAtTheFirstAttemptEndAtTheLastProblemMenu) {
  // The pass reseeds from the clock (12:00:00 gives 12) and draws nothing between the
  // problems, so the same starts run in order on a drill state seeded alike store the same
  // answers.
  drilltest::DrillFixture f;
  f.screen.RANDOMIZE(12);
  std::string keys = "1" "1{Enter}";  // practise, from problem 1
  for (int k = 1; k <= 15; ++k) {
    varlum1::Program().slots->slot[k].start(f.d);
    keys += (TypedAsItStands(f.d.SKAI_s) ? f.d.SKAI_s : f.d.TKAI1_s) + "{Enter}";
    if (k < 15) keys += "2";  // the next problem
  }

  const fs::path trace = fs::temp_directory_path() / ("varlum1_session_" + std::to_string(getpid()) + ".txt");
  const fs::path artifacts = fs::path(DRILLS_SOURCE_DIR) / "tests" / "artifacts";
  fs::create_directories(artifacts);
  const fs::path png = artifacts / "varlum1_problem15_last_menu.png";
  ASSERT_EQ(RunTool({ReplayTool().string(), "varlum1", "--time", "12:00:00", "--keys", keys, "--trace",
                     trace.string(), "--png", png.string()}),
            0);
  const std::vector<std::string> lines = Lines(trace);
  fs::remove(trace);

  // Fifteen circles in the progress bar, one in the lower half of each cell, and no cross.
  for (int k = 1; k <= 15; ++k) {
    const std::string mark = "TEXT\t" + std::to_string(8 * (30 + 2 * (k - 1))) + "\t18\t0\t0\t11\t";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), mark + "○"), 1) << "cell " << k;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), mark + "×"), 0) << "cell " << k;
  }
  // The last thing drawn is the last-problem menu, and every key was read.
  std::string last_text;
  size_t keys_read = 0;
  for (const auto& l : lines) {
    if (l.rfind("TEXT\t", 0) == 0) last_text = l;
    if (l.rfind("KEY\t", 0) == 0) ++keys_read;
  }
  EXPECT_EQ(last_text,
            "TEXT\t16\t594\t1\t1\t15\t☆この問題をもう１度練習する…１    ☆１番から練習する…２    ☆「内容」に戻る…３");
  EXPECT_EQ(keys_read, scr::ParseKeyScript(keys).size());
  EXPECT_TRUE(fs::exists(png));
}

}  // namespace
