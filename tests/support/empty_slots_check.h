#pragma once
// The slots after a program's last problem: each start sets IM to its slot and CCC1 to 7, ends
// view mode and goes on at the title menu; its hooks draw nothing. Header only.
#include <gtest/gtest.h>

#include "framework/shell/shell.h"
#include "framework/state/entry.h"
#include "tests/support/program_fixture.h"

namespace drilltest {

inline void ExpectEmptySlotsGoBackToTheTitleMenu(const drill::ProgramInfo& program) {
  const drill::SlotTable& slots = *program.slots;
  for (int k = program.saigo() + 1; k <= 23; ++k) {
    ProgramFixture f(program);
    f.d.CCC1 = 4;
    f.d.FMIRU = 1;
    const drill::Next next = slots.slot[k].start(f.d);
    EXPECT_EQ(f.d.IM, k);
    EXPECT_EQ(f.d.CCC1, 7);
    EXPECT_EQ(f.d.FMIRU, 0) << "view mode ends";
    EXPECT_EQ(next.entry, drill::TitleMenu);
    slots.slot[k].hint(f.d);
    slots.slot[k].step(f.d);
    slots.slot[k].answer(f.d);
    EXPECT_TRUE(f.trace.empty()) << "slot " << k << " draws nothing";
  }
  for (int k = 1; k <= 24; ++k) {
    EXPECT_NE(slots.slot[k].start, nullptr) << k;
    EXPECT_NE(slots.slot[k].hint, nullptr) << k;
    EXPECT_NE(slots.slot[k].step, nullptr) << k;
    EXPECT_NE(slots.slot[k].answer, nullptr) << k;
  }
}

}  // namespace drilltest
