#pragma once
// Empty slots: the start entry sets IM to the slot number and CCC1 to 7, ends view mode
// (FMIRU = 0) and continues at the title menu (no path of the five programs enters one);
// the hooks are null, which the dispatcher skips.
#include <cstddef>

#include "framework/state/entry.h"

namespace drill {
// A slot table whose slots first..24 are empty stubs (slots below first are left for the problems).
SlotTable EmptySlotTable(int first);

// Slot k holds the k-th of `count` problems, every slot after them an empty stub.
SlotTable FillSlotTable(const Slot* problems, int count);

// A program's slot table from its list of problems; its number of problems is the list's
// length. A list of more than 24 problems does not compile: the table has 24 slots.
template <std::size_t N>
  requires(N >= 1 && N <= kSlotCount)
SlotTable ProblemSlotTable(const Slot (&problems)[N]) {
  return FillSlotTable(problems, static_cast<int>(N));
}
}  // namespace drill
