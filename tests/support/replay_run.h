#pragma once
// Whole sessions through the replay tool (build/replay, beside the test binary), as a person
// would run them. Header only. A test folder that includes this header has its test binary
// depend on the replay tool (CMakeLists.txt), so that building the binary alone builds it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace drilltest {

// The replay tool stands beside the test binary at the top of the build directory.
inline std::filesystem::path ReplayTool() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "replay";
}

// Runs a command without a shell; its exit status (-1 when it did not exit).
inline int RunTool(const std::vector<std::string>& args) {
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

// Runs the program through the replay tool at the clock with the keys; the trace lines. With
// png, the final screen is kept there.
inline std::vector<std::string> Replay(const std::string& program, const std::string& clock,
                                       const std::string& keys,
                                       const std::filesystem::path& png = {}) {
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() /
      (program + "_session_" + std::to_string(getpid()) + ".txt");
  std::vector<std::string> args = {ReplayTool().string(), program, "--time", clock, "--keys",
                                   keys, "--trace", trace.string()};
  if (!png.empty()) args.insert(args.end(), {"--png", png.string()});
  EXPECT_EQ(RunTool(args), 0);
  std::ifstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::filesystem::remove(trace);
  return lines;
}

}  // namespace drilltest
