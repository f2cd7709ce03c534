// Random keys on every problem of varlum2, typed the way the replay tool types them: whatever
// is typed, the program neither fails nor hangs, and never reaches the error screen.
#include <gtest/gtest.h>

#include "problems/varlum2/program.h"
#include "tests/support/key_storm.h"

namespace {

TEST(Varlum2KeyStorm, RandomKeysOnEveryProblemNeitherFailNorHang) {
  drilltest::ExpectKeyStormsPass(varlum2::Program(), 1, varlum2::Program().saigo());
}

}  // namespace
