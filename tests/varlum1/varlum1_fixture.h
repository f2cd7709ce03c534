#pragma once
// A varlum1 drill state on the headless screen, with the program's slot table and members
// in place (tests/support does the work; this names the program).
#include "problems/varlum1/program.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"
#include "tests/support/trace_text.h"
#include "tests/support/verdicts.h"

namespace varlum1test {

using drilltest::Pick;
using drilltest::Typed;
using drilltest::TypedWithExponentKey;

struct Varlum1Fixture : drilltest::AnswerFixture {
  Varlum1Fixture() : AnswerFixture(varlum1::Program()) {}
};

}  // namespace varlum1test
