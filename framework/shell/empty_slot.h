#pragma once
// Empty slots: the start entry sets IM to the slot number and CCC1 to 7, ends view mode
// (FMIRU = 0) and continues at the title menu (no path of the five programs enters one);
// the hooks return at once.
#include <initializer_list>

#include "framework/shell/entry.h"

namespace drill {
// A slot table whose slots first..24 are empty stubs (slots below first are left for the problems).
SlotTable EmptySlotTable(int first);

// A program's slot table: slot k holds the k-th of these problems (1 to their count), every
// slot after them an empty stub.
SlotTable ProblemSlotTable(std::initializer_list<Slot> problems);
}  // namespace drill
