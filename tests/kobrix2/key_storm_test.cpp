// Random keys on every problem of kobrix2, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/kobrix2/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(Kobrix2KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  drilltest::ExpectKeyStormsPass(kobrix2::Program(), 1, kobrix2::Program().saigo());
}

}  // namespace
