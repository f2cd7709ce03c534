// Random keys on every problem of varlum1, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/varlum1/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(Varlum1KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  drilltest::ExpectKeyStormsPass(varlum1::Program(), 1, varlum1::Program().saigo());
}

}  // namespace
