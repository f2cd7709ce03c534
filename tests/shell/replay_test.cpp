// The replay tool: its command line and whole runs of the five programs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplayArguments, BadOnesAreRefusedWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"nosuch"},
      {"varlum1", "kobrix1"},
      {"varlum1", "--frob"},
      {"varlum1", "--time"},
      {"varlum1", "--time", "25:00:00"},
      {"varlum1", "--time", "12:60:00"},
      {"varlum1", "--time", "1:00:00"},
      {"varlum1", "--keys", "{Bogus}"},
      {"varlum1", "--keys", "abc{Enter"},
      {"varlum1", "--keys", "1", "--keys", "2"},
      {"varlum1", "--png="},
  };
  for (const auto& args : bad) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const replay::ParseResult r = replay::ParseArguments(args);
    ASSERT_TRUE(std::holds_alternative<replay::ArgumentError>(r));
    const std::string& message = std::get<replay::ArgumentError>(r).message;
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

TEST(ReplayArguments, GoodOnes) {
  auto r = replay::ParseArguments({"kobrix2"});
  ASSERT_TRUE(std::holds_alternative<replay::Options>(r));
  EXPECT_EQ(std::get<replay::Options>(r).program, replay::FindProgram("kobrix2"));
  EXPECT_EQ(std::get<replay::Options>(r).time, "12:00:00");

  r = replay::ParseArguments({"--time=08:15:00", "tessup", "--keys", "1{Enter}{Close}",
                              "--trace", "t.txt", "--png", "p.png"});
  ASSERT_TRUE(std::holds_alternative<replay::Options>(r));
  const auto& o = std::get<replay::Options>(r);
  EXPECT_EQ(o.program, replay::FindProgram("tessup"));
  EXPECT_EQ(o.time, "08:15:00");
  EXPECT_EQ(o.keys.size(), 3u);
  EXPECT_EQ(o.trace_path, "t.txt");
  EXPECT_EQ(o.png_path, "p.png");

  EXPECT_TRUE(std::holds_alternative<replay::Usage>(replay::ParseArguments({"--help"})));
}

std::vector<std::string> ReadLines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/replay_test_XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(ReplayRun, EachProgramShowsItsTitleMenuAndEndsAtChoiceThree) {
  TempDir dir;
  for (const drill::ProgramInfo* p : replay::AllPrograms()) {
    SCOPED_TRACE(p->name);
    replay::Options o;
    o.program = p;
    o.keys = scr::ParseKeyScript("x3");
    o.trace_path = (dir.path / "trace.txt").string();
    o.png_path = (dir.path / "screen.png").string();
    std::ostringstream err;
    EXPECT_EQ(replay::Run(o, err), 0);
    EXPECT_EQ(err.str(), "");
    const auto lines = ReadLines(*o.trace_path);
    const std::string title = std::string("TEXT\t256\t90\t2\t2\t13\t") + p->title_utf8;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), title), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "KEY\tx"), 1);
    EXPECT_EQ(lines.back(), "KEY\t3");  // nothing after the choice
    EXPECT_GT(fs::file_size(*o.png_path), 0u);
  }
}

TEST(ReplayRun, UnwritableOutputFileIsAnArgumentError) {
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "png" : "trace");
    replay::Options o;
    o.program = replay::FindProgram("varlum1");
    (picture ? o.png_path : o.trace_path) = "/nonexistent-dir/out";
    o.keys = scr::ParseKeyScript("2");  // the run must not start
    std::ostringstream err;
    EXPECT_EQ(replay::Run(o, err), 2);
    const std::string message = err.str();
    EXPECT_NE(message.find("/nonexistent-dir/out"), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  }
}

// The tool itself, as a person runs it: bad arguments give status 2 and one line.
TEST(ReplayCommand, ExitStatus) {
  const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "replay";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  TempDir dir;
  const fs::path err = dir.path / "err.txt";
  auto run = [&](const std::string& args) {
    const std::string cmd = tool.string() + " " + args + " >/dev/null 2>" + err.string();
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("nosuch"), 2);
  EXPECT_EQ(ReadLines(err).size(), 1u);
  EXPECT_EQ(run("varlum1 --time 24:00:00"), 2);
  EXPECT_EQ(ReadLines(err).size(), 1u);
  EXPECT_EQ(run("varlum1 --keys '2{Close}'"), 0);
  EXPECT_EQ(run("varlum1 --keys 1"), 0);  // the script runs dry while the program waits
}

}  // namespace
