#include "problems/tessup/program.h"

#include <utility>

#include "framework/shell/empty_slot.h"
#include "problems/tessup/members.h"
#include "problems/tessup/problems.h"

namespace tessup {
namespace {

// One row per slot: start entry, hint, step and answer hook. Slots 16 to 24 keep the
// framework's empty stubs (which go back to the title menu, should one be entered).
drill::SlotTable MakeSlots() {
  const std::pair<int, drill::Slot> kRows[] = {
      {1, {Problem01, Problem01Hint, Problem01Step, Problem01Answer}},
      {2, {Problem02, Problem02Hint, Problem02Step, Problem02Answer}},
      {3, {Problem03, Problem03Hint, Problem03Step, Problem03Answer}},
      {4, {Problem04, Problem04Hint, Problem04Step, Problem04Answer}},
      {5, {Problem05, Problem05Hint, Problem05Step, Problem05Answer}},
      {6, {Problem06, Problem06Hint, Problem06Step, Problem06Answer}},
      {7, {Problem07, Problem07Hint, Problem07Step, Problem07Answer}},
      {8, {Problem08, Problem08Hint, Problem08Step, Problem08Answer}},
      {9, {Problem09, Problem09Hint, Problem09Step, Problem09Answer}},
      {10, {Problem10, Problem10Hint, Problem10Step, Problem10Answer}},
      {11, {Problem11, Problem11Hint, Problem11Step, Problem11Answer}},
      {12, {Problem12, Problem12Hint, Problem12Step, Problem12Answer}},
      {13, {Problem13, Problem13Hint, Problem13Step, Problem13Answer}},
      {14, {Problem14, Problem14Hint, Problem14Step, Problem14Answer}},
      {15, {Problem15, Problem15Hint, Problem15Step, Problem15Answer}},
  };
  drill::SlotTable table = drill::EmptySlotTable(16);
  for (const auto& [slot, entries] : kRows) table.slot[slot] = entries;
  return table;
}

const drill::SlotTable kSlots = MakeSlots();

const drill::ProgramInfo kProgram{"tessup", "Mordane", 15, &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace tessup
