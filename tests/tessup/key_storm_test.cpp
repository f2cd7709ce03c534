// Random keys on every problem of tessup, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/tessup/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(TessupKeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  drilltest::ExpectKeyStormsPass(tessup::Program(), 1, tessup::Program().saigo());
}

}  // namespace
