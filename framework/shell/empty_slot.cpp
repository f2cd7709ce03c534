// Slots without a problem. No path of the programs enters one; should one be entered all the
// same, it leaves a defined state and continues at the title menu.
#include "framework/shell/empty_slot.h"

#include <utility>

#include "framework/shell/shell.h"
#include "framework/state/drill.h"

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

template <size_t... k>
constexpr std::array<EntryFn, kSlotCount + 1> EmptyStarts(std::index_sequence<k...>) {
  return {EmptySlotStart<static_cast<int>(k)>...};
}

}  // namespace

SlotTable EmptySlotTable(int first) {
  static constexpr std::array<EntryFn, kSlotCount + 1> kStarts = EmptyStarts(std::make_index_sequence<kSlotCount + 1>{});
  SlotTable table;
  for (int k = first < 1 ? 1 : first; k <= kSlotCount; ++k)
    table.slot[k] = Slot{kStarts[k], nullptr, nullptr, nullptr};
  return table;
}

SlotTable FillSlotTable(const Slot* problems, int count) {
  if (count < 1 || count > kSlotCount) throw scr::RuntimeError("a program has 1 to 24 problems");
  SlotTable table = EmptySlotTable(count + 1);
  for (int k = 1; k <= count; ++k) table.slot[k] = problems[k - 1];
  table.problems = count;
  return table;
}

}  // namespace drill
