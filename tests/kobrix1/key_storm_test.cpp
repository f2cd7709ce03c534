// Random keys on every problem of kobrix1, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/kobrix1/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(Kobrix1KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  drilltest::ExpectKeyStormsPass(kobrix1::Program(), 1, kobrix1::Program().saigo());
}

}  // namespace
