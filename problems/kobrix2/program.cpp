#include "problems/kobrix2/program.h"

#include <utility>

#include "framework/shell/empty_slot.h"
#include "problems/kobrix2/members.h"
#include "problems/kobrix2/method_panel.h"
#include "problems/kobrix2/problems.h"

namespace kobrix2 {
namespace {

// One row per slot: start entry, hint, step and answer hook; every hint is the method panel.
// Slots 11 to 24 keep the framework's empty stubs.
drill::SlotTable MakeSlots() {
  const std::pair<int, drill::Slot> kRows[] = {
      {1, {Problem01, DrawMethodPanel, Problem01Step, Problem01Answer}},
      {2, {Problem02, DrawMethodPanel, Problem02Step, Problem02Answer}},
      {3, {Problem03, DrawMethodPanel, Problem03Step, Problem03Answer}},
      {4, {Problem04, DrawMethodPanel, Problem04Step, Problem04Answer}},
      {5, {Problem05, DrawMethodPanel, Problem05Step, Problem05Answer}},
      {6, {Problem06, DrawMethodPanel, Problem06Step, Problem06Answer}},
      {7, {Problem07, DrawMethodPanel, Problem07Step, Problem07Answer}},
      {8, {Problem08, DrawMethodPanel, Problem08Step, Problem08Answer}},
      {9, {Problem09, DrawMethodPanel, Problem09Step, Problem09Answer}},
      {10, {Problem10, DrawMethodPanel, Problem10Step, Problem10Answer}},
  };
  drill::SlotTable table = drill::EmptySlotTable(11);
  for (const auto& [slot, entries] : kRows) table.slot[slot] = entries;
  return table;
}

const drill::SlotTable kSlots = MakeSlots();

const drill::ProgramInfo kProgram{"kobrix2", "Pendal2", 10, &kSlots, drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace kobrix2
