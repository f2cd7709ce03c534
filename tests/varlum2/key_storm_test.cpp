// Random keys on every problem of varlum2, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/varlum2/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(Varlum2KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  for (int problem = 1; problem <= varlum2::Program().saigo; ++problem) {
    const drilltest::StormOutcome run = drilltest::RunKeyStorm(varlum2::Program(), problem, 1500);
    // The run ends when the storm is spent and the program waits for a key.
    EXPECT_EQ(run.status, 0) << "problem " << problem;
    EXPECT_FALSE(run.error_screen) << "problem " << problem;
  }
}

}  // namespace
