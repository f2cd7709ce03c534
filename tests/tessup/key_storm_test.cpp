// Random keys on every problem of tessup, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/tessup/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(TessupKeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  for (int problem = 1; problem <= 15; ++problem) {
    const drilltest::StormOutcome run = drilltest::RunKeyStorm(tessup::Program(), problem, 1500);
    EXPECT_EQ(run.status, 0) << "problem " << problem;
    EXPECT_FALSE(run.error_screen) << "problem " << problem;
  }
}

}  // namespace
