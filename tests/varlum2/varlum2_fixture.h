#pragma once
// A varlum2 drill state on the headless screen, with the program's slot table and members in
// place (tests/support does the work; this names the program), and the judging of typed
// answers on a start with chosen draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/varlum2/program.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"

namespace varlum2test {

using drilltest::Pick;

struct Varlum2Fixture : drilltest::AnswerFixture {
  Varlum2Fixture() : AnswerFixture(varlum2::Program()) {}
};

// The start of problem k, as the program's slot table holds it.
inline drill::EntryFn StartOf(int k) { return varlum2::Program().slots->slot[k].start; }

struct TypedCase {
  std::string keys;  // without the Enter that hands the answer in
  bool right;
};

// Each key script typed at the first attempt of a fresh start of problem k with these draws.
inline void ExpectJudged(int k, const std::vector<float>& draws,
                         const std::vector<TypedCase>& typed) {
  for (const TypedCase& t : typed) {
    Varlum2Fixture f;
    f.screen.ScriptRandom(draws);
    EXPECT_EQ(f.FirstAttemptRight(StartOf(k), t.keys + "{Enter}"), t.right)
        << "problem " << k << ": " << t.keys;
  }
}

}  // namespace varlum2test
