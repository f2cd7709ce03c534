// Random key storms into the answer editor, attempt after attempt as the attempt loop runs
// them: no key sequence may crash, hang, leave the texts out of step or break the editor's
// invariants. Run under the sanitizers by ./test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/answer/editor_test_fixture.h"
#include "tools/replay/programs.h"
#include "tools/replay/replay.h"

namespace {

using drilltest::EditorFixture;
using End = EditorFixture::End;

const char* const kStormKeys[] = {
    "1", "2", "x", "a", "-", "/", ".", "^", "!", "#", "\\", "~", "(", ")",
    "{F1}", "{F1}", "{F3}", "{F12}", "{F2}", "{F5}", "{Enter}", "{Enter}", "{Enter}",
    "{BS}", "{BS}", "{Del}", "{Space}", "{Left}", "{Ctrl-L}",
};

void CheckEditorInvariants(const drill::Drill& d) {
  EXPECT_TRUE(d.FF == 1 || d.FF == 2 || d.FF == 3) << d.FF;
  EXPECT_TRUE(d.NROOT == 0 || d.NROOT == 1 || d.NROOT == 2) << d.NROOT;
  EXPECT_TRUE(d.JYOU == 0 || d.JYOU == 1 || d.JYOU == 2) << d.JYOU;
  EXPECT_EQ(d.AAY, 576);
  if (d.FF == 2) {
    EXPECT_EQ(d.Y, d.AAY);
    EXPECT_EQ(d.PartPenX.size(), d.AINP_s.size());
  }
  if (d.FF == 1) {
    EXPECT_EQ(d.Y, d.AAY - 12);
  }
  if (d.FF == 3) {
    EXPECT_TRUE(d.Y == d.AAY + 15 || d.Y == d.AAY + 14) << d.Y;
  }
  EXPECT_LT(d.X, 1120 + 16 * 40);
  EXPECT_GE(d.X, 480);
}

// Returns the number of answers judged.
int Storm(unsigned seed, float parts) {
  SCOPED_TRACE(seed);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> pick(0, std::size(kStormKeys) - 1);
  EditorFixture f;
  f.d.KOTAE_SU = parts;
  f.Accept("12");
  f.d.TKAI_sa(2, 1) = "x";
  f.d.TANI_sa(1) = "　②　"_sj;
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += kStormKeys[pick(rng)];
  f.screen.AddKeys(keys);
  int answers = 0;
  for (;;) {
    const End end = f.Type("");
    if (end == End::Waiting) break;
    if (end == End::Returned) {
      ++answers;
      EXPECT_TRUE(f.d.FF == 1 || f.d.FF == 2);
      EXPECT_EQ(f.d.AINP_s, "");
      EXPECT_EQ(f.d.JYOU, 0);
    } else {
      EXPECT_EQ(f.d.AINP_s, "");
    }
    // As the attempt loop does before the next attempt.
    f.d.XW = f.d.KAIX;
    f.d.YW = f.d.KAIY;
    f.d.X = f.d.XW;
    f.d.Y = f.d.YW;
  }
  CheckEditorInvariants(f.d);
  return answers;
}

TEST(EditorStorm, RandomKeysNeverBreakTheEditor) {
  int answers = 0;
  for (unsigned seed = 0; seed < 40; ++seed) answers += Storm(seed, seed % 2 ? 2 : 1);
  EXPECT_GT(answers, 40);  // the storms do reach the judge
}

// The same storms into a real problem of a real program, through its menus and prompts:
// the run must end normally, never on the error screen.
TEST(EditorStorm, RandomKeysIntoAProgramNeverReachTheErrorScreen) {
  const auto trace = std::filesystem::temp_directory_path() /
                     ("editor_storm_" + std::to_string(::getpid()) + ".txt");
  int judged_runs = 0;
  for (unsigned seed = 100; seed < 106; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> pick(0, std::size(kStormKeys) - 1);
    std::string keys = "11{Enter}";  // practise from problem 1
    for (int i = 0; i < 300; ++i) keys += kStormKeys[pick(rng)];
    replay::Options options;
    options.program = replay::FindProgram("varlum1");
    options.keys = scr::ParseKeyScript(keys);
    options.trace_path = trace.string();
    std::ostringstream err;
    EXPECT_EQ(replay::Run(options, err), 0) << err.str();
    std::ifstream in(trace);
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(recorded.find("エラーが発生しました"), std::string::npos);
    // The attempt loop's cross: the storm got answers judged.
    if (recorded.find("LINE\t488\t566\t520\t602\t5") != std::string::npos) ++judged_runs;
  }
  EXPECT_GT(judged_runs, 0);
  std::filesystem::remove(trace);
}

}  // namespace
