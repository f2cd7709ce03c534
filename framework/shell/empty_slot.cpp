// Slots without a problem. No path of the programs enters one; should one be entered all the
// same, it leaves a defined state and continues at the title menu.
#include "framework/shell/empty_slot.h"

#include <utility>

#include "framework/shell/drill.h"
#include "framework/shell/shell.h"

namespace drill {
namespace {

// Reached from view mode, it ends view mode too, as the title menu expects: otherwise the
// next practice would take the attempt loop for view mode.
template <int k>
Next EmptySlotStart(Drill& d) {
  d.IM = k;
  d.CCC1 = 7;
  d.FMIRU = 0;
  return Goto(TitleMenu);
}

void EmptySlotHook(Drill&) {}

template <size_t... k>
constexpr std::array<EntryFn, 25> EmptyStarts(std::index_sequence<k...>) {
  return {EmptySlotStart<static_cast<int>(k)>...};
}

}  // namespace

SlotTable EmptySlotTable(int first) {
  static constexpr std::array<EntryFn, 25> kStarts = EmptyStarts(std::make_index_sequence<25>{});
  SlotTable table;
  for (int k = first < 1 ? 1 : first; k <= 24; ++k)
    table.slot[k] = Slot{kStarts[k], EmptySlotHook, EmptySlotHook, EmptySlotHook};
  return table;
}

SlotTable ProblemSlotTable(std::initializer_list<Slot> problems) {
  SlotTable table = EmptySlotTable(static_cast<int>(problems.size()) + 1);
  int k = 0;
  for (const Slot& problem : problems) table.slot[++k] = problem;
  return table;
}

}  // namespace drill
