#pragma once
// A program's slot table: every one of the 24 slots has a start; the slots after the last
// problem set their number and CCC1 to 7, end view mode and go on at the title menu, and have
// no hooks, so that the dispatchers draw nothing for them; a problem's hook that is there
// draws something once the problem has started (a hook that would do nothing is null).
// Header only.
#include <gtest/gtest.h>

#include "framework/shell/shell.h"
#include "framework/state/entry.h"
#include "tests/support/program_fixture.h"

namespace drilltest {

inline void ExpectEmptySlotsGoBackToTheTitleMenu(const drill::ProgramInfo& program) {
  const drill::SlotTable& slots = *program.slots;
  for (int k = 1; k <= drill::kSlotCount; ++k) EXPECT_NE(slots.slot[k].start, nullptr) << k;
  for (int k = program.saigo() + 1; k <= drill::kSlotCount; ++k) {
    SCOPED_TRACE(k);
    ProgramFixture f(program);
    f.d.CCC1 = 4;
    f.d.FMIRU = 1;
    const drill::Next next = slots.slot[k].start(f.d);
    EXPECT_EQ(f.d.IM, k);
    EXPECT_EQ(f.d.CCC1, 7);
    EXPECT_EQ(f.d.FMIRU, 0) << "view mode ends";
    EXPECT_EQ(next.entry, drill::TitleMenu);
    EXPECT_EQ(slots.slot[k].hint, nullptr);
    EXPECT_EQ(slots.slot[k].step, nullptr);
    EXPECT_EQ(slots.slot[k].answer, nullptr);
    drill::DispatchHintHook(f.d);
    drill::DispatchStepHook(f.d);
    drill::DispatchAnswerHook(f.d);
    EXPECT_TRUE(f.trace.empty()) << "slot " << k << " draws nothing";
  }
}

inline void ExpectEveryHookThatIsThereDraws(const drill::ProgramInfo& program) {
  const drill::SlotTable& slots = *program.slots;
  for (int k = 1; k <= program.saigo(); ++k) {
    const drill::HookFn hooks[] = {slots.slot[k].hint, slots.slot[k].step, slots.slot[k].answer};
    for (drill::HookFn hook : hooks) {
      if (hook == nullptr) continue;
      ProgramFixture f(program);
      f.screen.RANDOMIZE(static_cast<float>(k));
      f.Run(slots.slot[k].start);
      f.TakeTrace();
      hook(f.d);
      EXPECT_FALSE(f.trace.empty())
          << program.name << " problem " << k << ": a hook that draws nothing";
    }
  }
}

}  // namespace drilltest
