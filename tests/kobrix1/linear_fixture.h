#pragma once
// A kobrix1 drill state on the headless screen for problems 1 to 14, with the program's slot
// table, members and function keys in place (tests/support does the work; this names the
// program), and the helpers their tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/kobrix1/program.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/verdicts.h"

namespace kobrix1test {

using drilltest::KeysFor;
using drilltest::Pick;
using drilltest::Typed;

struct LinearFixture : drilltest::AnswerFixture {
  LinearFixture() : AnswerFixture(kobrix1::Program()) {}

  // Runs the start with these draws and keys (each key script hands in one whole answer);
  // true when the first attempt was right.
  bool RightAt(drill::EntryFn start, const std::vector<float>& draws, const std::string& keys) {
    screen.ScriptRandom(draws);
    return FirstAttemptRight(start, keys);
  }
};

// Every draw of a run of whole numbers from b: Pick for each value.
inline std::vector<float> Picks(const std::vector<int>& values, float k, float b) {
  std::vector<float> draws;
  for (int v : values) draws.push_back(Pick(static_cast<float>(v), k, b));
  return draws;
}

}  // namespace kobrix1test
