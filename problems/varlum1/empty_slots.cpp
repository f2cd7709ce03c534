#include "framework/shell/shell.h"
#include "problems/varlum1/problems.h"

namespace varlum1 {
namespace {

// The slot's start falls through into its hint hook, which returns at once; nothing called
// the start, so rather than returning into nowhere it goes back to the title menu. Reached
// from view mode it ends view mode too, as the title menu expects: otherwise the next
// practice would take the attempt loop for view mode.
Next EnterEmptySlot(Drill& d, float slot) {
  d.IM = slot;
  d.CCC1 = 7;
  EmptySlotHook(d);
  d.FMIRU = 0;
  return drill::Goto(drill::TitleMenu);
}

}  // namespace

Next EmptySlot16(Drill& d) { return EnterEmptySlot(d, 16); }
Next EmptySlot17(Drill& d) { return EnterEmptySlot(d, 17); }
Next EmptySlot18(Drill& d) { return EnterEmptySlot(d, 18); }
Next EmptySlot19(Drill& d) { return EnterEmptySlot(d, 19); }
Next EmptySlot20(Drill& d) { return EnterEmptySlot(d, 20); }
Next EmptySlot21(Drill& d) { return EnterEmptySlot(d, 21); }
Next EmptySlot22(Drill& d) { return EnterEmptySlot(d, 22); }
Next EmptySlot23(Drill& d) { return EnterEmptySlot(d, 23); }

void EmptySlotHook(Drill&) {}

}  // namespace varlum1
