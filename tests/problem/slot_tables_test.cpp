// The slot tables of the five programs: their empty slots and their hooks.
#include <gtest/gtest.h>

#include "tests/support/empty_slots_check.h"
#include "tools/replay/programs.h"

namespace {

TEST(SlotTables, EmptySlotsGoBackToTheTitleMenuAndHaveNoHooks) {
  for (const drill::ProgramInfo* program : replay::AllPrograms()) {
    SCOPED_TRACE(program->name);
    drilltest::ExpectEmptySlotsGoBackToTheTitleMenu(*program);
  }
}

TEST(SlotTables, AHookThatIsThereDrawsAndOneThatWouldNotIsNull) {
  for (const drill::ProgramInfo* program : replay::AllPrograms())
    drilltest::ExpectEveryHookThatIsThereDraws(*program);
}

}  // namespace
