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

#include "tests/support/replay_run.h"
#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace {

namespace fs = std::filesystem;

// Every refusal is one short line that says what is wrong, however long the argument.
TEST(ReplayArguments, BadOnesAreRefusedWithAMessage) {
  // Messages for arguments this long must still be one line under 200 characters, so quoted
  // arguments are cut short and end in "...".
  const std::string long_name = std::string(100000, 'a');
  struct Case {
    std::vector<std::string> args;
    std::string says;  // a part of the message
  };
  // Character positions in key-script messages count from 1, so "1\t" has the tab at character 2
  // and the newline in "ab{\ncd" is shown as \n.
  const std::vector<Case> cases = {
      {{}, "no program named"},
      {{"nosuch"}, "unknown program \"nosuch\""},
      {{"varlum1", "kobrix1"}, "one program only"},
      {{"varlum1", "--frob"}, "unknown option \"--frob\""},
      {{"varlum1", "-x"}, "unknown option \"-x\""},
      {{"-", "varlum1"}, "unknown option \"-\""},
      {{"varlum1", "--time"}, "--time wants a value"},
      {{"varlum1", "--time", "25:00:00"}, "not \"25:00:00\""},
      {{"varlum1", "--time", "12:60:00"}, "--time wants HH:MM:SS"},
      {{"varlum1", "--time", "1:00:00"}, "--time wants HH:MM:SS"},
      {{"varlum1", "--keys", "{Bogus}"}, "unknown key name \"Bogus\" at character 1"},
      {{"varlum1", "--keys", "abc{Enter"}, "unclosed \"{\" at character 4 of the key script: \"{Enter\""},
      {{"varlum1", "--keys", "ab{\ncd"}, "\"{\\ncd\""},
      {{"varlum1", "--keys", "1\t"}, "no printable ASCII (code 9) at character 2"},
      {{"varlum1", "--keys", "{" + long_name}, "\"{aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""},
      {{"varlum1", "--keys", "{" + long_name + "}"}, "unknown key name \"aaaa"},
      {{"varlum1", "--time", long_name}, "not \"aaaa"},
      {{long_name}, "unknown program \"aaaa"},
      {{"varlum1", "--" + long_name}, "unknown option \"--aaaa"},
      {{"varlum1", "--keys", "1", "--keys", "2"}, "--keys given twice"},
      {{"varlum1", "--keys", "1", "--keys-file", "k.txt"}, "--keys and --keys-file both given"},
      {{"varlum1", "--keys-file", "/nonexistent-dir/k.txt"},
       "cannot read the key file /nonexistent-dir/k.txt: No such file or directory"},
      {{"varlum1", "--keys-file", "/"}, "cannot read the key file /: Is a directory"},
      {{"varlum1", "--png="}, "--png wants a file name"},
      {{"varlum1", "--trace", "out", "--png", "out"}, "--trace and --png name the same file out"},
      {{"varlum1", "--trace", "/tmp/x/../out", "--png=/tmp/out"}, "name the same file /tmp/out"},
  };
  for (const Case& c : cases) {
    std::string joined;
    // Each argument is cut to 50 characters so the scoped trace stays short for the long cases.
    for (const auto& a : c.args) joined += a.substr(0, 50) + " ";
    SCOPED_TRACE(joined);
    // ParseArguments returns a variant holding Options, Usage, ListEveryProblemRun or
    // ArgumentError.
    const replay::ParseResult r = replay::ParseArguments(c.args);
    ASSERT_TRUE(std::holds_alternative<replay::ArgumentError>(r));
    const std::string& message = std::get<replay::ArgumentError>(r).message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_LT(message.size(), 200u);
  }
}

TEST(ReplayArguments, GoodOnes) {
  auto r = replay::ParseArguments({"kobrix2"});
  ASSERT_TRUE(std::holds_alternative<replay::Options>(r));
  EXPECT_EQ(std::get<replay::Options>(r).program, replay::FindProgram("kobrix2"));
  // With no --time the clock defaults to 12:00:00.
  EXPECT_EQ(std::get<replay::Options>(r).time, "12:00:00");

  // Options may come before the program name, and "--time=value" works as well as "--time value".
  r = replay::ParseArguments({"--time=08:15:00", "tessup", "--keys", "1{Enter}{Close}",
                              "--trace", "t.txt", "--png", "p.png"});
  ASSERT_TRUE(std::holds_alternative<replay::Options>(r));
  const auto& o = std::get<replay::Options>(r);
  EXPECT_EQ(o.program, replay::FindProgram("tessup"));
  EXPECT_EQ(o.time, "08:15:00");
  // "1{Enter}{Close}" is three keys: the digit, Enter and the close.
  EXPECT_EQ(o.keys.size(), 3u);
  EXPECT_EQ(o.trace_path, "t.txt");
  EXPECT_EQ(o.png_path, "p.png");

  EXPECT_TRUE(std::holds_alternative<replay::Usage>(replay::ParseArguments({"--help"})));
  EXPECT_TRUE(std::holds_alternative<replay::ListEveryProblemRun>(
      replay::ParseArguments({"--every-problem-runs"})));
  // --every-problem-runs works only on its own; with a program named it is refused.
  EXPECT_TRUE(std::holds_alternative<replay::ArgumentError>(
      replay::ParseArguments({"varlum1", "--every-problem-runs"})));
}

std::vector<std::string> ReadLines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  // A file that cannot be opened gives no lines.
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/replay_test_XXXXXX";
    // mkdtemp replaces the X's with a unique name and creates the directory; the destructor
    // removes it with everything in it.
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(ReplayArguments, KeysFileHoldsOneScript) {
  TempDir dir;
  const fs::path file = dir.path / "keys.txt";
  auto keys_of = [&](const std::string& content) {
    // Binary mode writes "\r\n" as it is, so the check sees the carriage return.
    std::ofstream(file, std::ios::binary) << content;
    return replay::ParseArguments({"varlum1", "--keys-file", file.string()});
  };
  // One trailing "\n" or "\r\n" after the script is dropped.
  for (const char* content : {"1{Enter}{Close}", "1{Enter}{Close}\n", "1{Enter}{Close}\r\n"}) {
    const auto r = keys_of(content);
    ASSERT_TRUE(std::holds_alternative<replay::Options>(r)) << content;
    EXPECT_EQ(std::get<replay::Options>(r).keys.size(), 3u) << content;
  }
  // Only the line end after the script is no key.
  const auto r = keys_of("1{Enter}\n{Close}\n");
  ASSERT_TRUE(std::holds_alternative<replay::ArgumentError>(r));
  // "1{Enter}" is eight characters, so the newline inside the script is character 9 and is refused
  // as code 10.
  EXPECT_NE(std::get<replay::ArgumentError>(r).message.find("(code 10) at character 9"), std::string::npos);
}

TEST(ReplayRun, EachProgramShowsItsTitleMenuAndEndsAtChoiceThree) {
  TempDir dir;
  for (const drill::ProgramInfo* p : replay::AllPrograms()) {
    SCOPED_TRACE(p->name);
    replay::Options o;
    o.program = p;
    // x does nothing at the title menu and 3 ends the run there.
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
    // The trace's last line is the key 3, so nothing runs after that choice.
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
    // The 2 would start view mode, but the unwritable file must be found before any key is read.
    o.keys = scr::ParseKeyScript("2");  // the run must not start
    std::ostringstream err;
    EXPECT_EQ(replay::Run(o, err), 2);
    const std::string message = err.str();
    EXPECT_NE(message.find("/nonexistent-dir/out: No such file or directory"), std::string::npos);
    // The error names the path and the system's reason on one line, with status 2.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  }
}

// The tool itself, as a person runs it: bad arguments give status 2 and one line.
TEST(ReplayCommand, ExitStatus) {
  const fs::path tool = drilltest::ReplayTool();
  ASSERT_TRUE(fs::exists(tool)) << tool;
  TempDir dir;
  const fs::path err = dir.path / "err.txt";
  auto run = [&](const std::string& args) {
    // Standard output is dropped and standard error goes to a file, so each run's message can be
    // counted.
    const std::string cmd = tool.string() + " " + args + " >/dev/null 2>" + err.string();
    const int status = std::system(cmd.c_str());
    // WEXITSTATUS is only meaningful when the child exited normally; any other ending reads as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("nosuch"), 2);
  EXPECT_EQ(ReadLines(err).size(), 1u);
  EXPECT_EQ(run("varlum1 --time 24:00:00"), 2);
  EXPECT_EQ(ReadLines(err).size(), 1u);
  EXPECT_EQ(run("varlum1 --keys '2{Close}'"), 0);
  // A script that runs out while the program waits for a key still ends with status 0.
  EXPECT_EQ(run("varlum1 --keys 1"), 0);  // the script runs dry while the program waits
  EXPECT_EQ(run("varlum1 -x"), 2);
  // The shell builds the 100000-a argument, so the length limit is tested through the real command
  // line.
  EXPECT_EQ(run("varlum1 --keys \"{$(head -c 100000 /dev/zero | tr '\\0' a)\""), 2);
  const auto lines = ReadLines(err);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].size(), 200u);

  // A script longer than a command line may be (the title menu passes over the x's).
  const fs::path keys = dir.path / "keys.txt", trace = dir.path / "trace.txt";
  // Two hundred thousand x's are too long for a command line, so they go through --keys-file, and
  // the title menu passes over them until the 3.
  std::ofstream(keys) << std::string(200000, 'x') << "3\n";
  EXPECT_EQ(run("varlum1 --keys-file " + keys.string() + " --trace " + trace.string()), 0);
  EXPECT_EQ(ReadLines(trace).back(), "KEY\t3");
}

}  // namespace
