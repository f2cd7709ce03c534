#pragma once
// A varlum2 drill state on the headless screen, with the program's slot table and members in
// place (tests/support does the work; this names the program), and the start of a problem by
// its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/varlum2/program.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/verdicts.h"

namespace varlum2test {

using drilltest::Pick;

struct Varlum2Fixture : drilltest::AnswerFixture {
  Varlum2Fixture() : AnswerFixture(varlum2::Program()) {}
};

// The start of problem k, as the program's slot table holds it.
inline drill::EntryFn StartOf(int k) { return varlum2::Program().slots->slot[k].start; }

}  // namespace varlum2test
