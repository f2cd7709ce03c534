// A program started where no window can open says so in one line and exits with 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramEnd {
  int status = -1;
  std::vector<std::string> stderr_lines;
};

// Runs the program with no display and reads its stderr through a pipe, so that runs of
// this test in two builds at once share no file.
ProgramEnd RunWithoutDisplay(const fs::path& program) {
  const std::string cmd = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                          program.string() + "' 2>&1 >/dev/null";
  ProgramEnd run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string text;
  char buffer[256];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.stderr_lines.push_back(line);
  run.status = pclose(pipe);
  return run;
}

TEST(WindowProgram, NoDisplayGivesOneLineAndStatusOne) {
  // The build gives the paths of the programs and builds them before this test.
  for (const char* program : {DRILLS_VARLUM1_PATH, DRILLS_TESSUP_PATH}) {
    SCOPED_TRACE(program);
    ASSERT_TRUE(fs::exists(program));
    const ProgramEnd run = RunWithoutDisplay(program);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    ASSERT_EQ(run.stderr_lines.size(), 1u);
    EXPECT_NE(run.stderr_lines[0].find("DISPLAY"), std::string::npos) << run.stderr_lines[0];
  }
}

}  // namespace
