// The dispatch through the slot table: start entries by a jump, hooks by a call.
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "screen/errors.h"
#include "screen/numtext.h"

namespace drill {
namespace {

// A fractional slot number (a start number such as 2.5) drops its fraction; every accepted
// start number lies from 1 to SAIGO, so it still names a problem.
const Slot& SlotAt(const Drill& d, float k) {
  const float n = scr::INT(k);
  if (d.slots == nullptr || !(n >= 1 && n <= kSlotCount))
    throw scr::RuntimeError("problem slot out of range");
  return d.slots->slot[static_cast<size_t>(n)];
}

void CallHook(Drill& d, HookFn hook) {
  if (hook != nullptr) hook(d);
}

}  // namespace

Next StartSlot(Drill& d, float slot) {
  const Slot& s = SlotAt(d, slot);
  if (s.start == nullptr) throw scr::RuntimeError("problem slot has no start entry");
  return Goto(s.start);
}

void DispatchHintHook(Drill& d) { CallHook(d, SlotAt(d, d.IM).hint); }
void DispatchStepHook(Drill& d) { CallHook(d, SlotAt(d, d.IM).step); }
void DispatchAnswerHook(Drill& d) { CallHook(d, SlotAt(d, d.IM).answer); }

}  // namespace drill
