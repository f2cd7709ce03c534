/*
 * Registers the kobrix1 drill with the framework. The slot table ties each problem to its start,
 * hint, step and answer functions, and the ProgramInfo record carries the two name strings, the
 * table and the factory for the program's Members. Program() returns that single static record.
 * The position of a row in the table is the problem's slot, so problem k must stay in row k.
 */
#include "problems/kobrix1/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/kobrix1/members.h"
#include "problems/kobrix1/problems.h"

namespace kobrix1 {
namespace {

// Slot k holds problem k: its start entry, hint, step and answer hook (null where the problem
// has none). The slots after the last problem are the framework's empty stubs.
const drill::SlotTable kSlots = drill::ProblemSlotTable({
    {Problem01, Problem01Hint, Problem01Step, Problem01Answer},
    {Problem02, Problem02Hint, Problem02Step, Problem02Answer},
    {Problem03, Problem03Hint, Problem03Step, Problem03Answer},
    {Problem04, Problem04Hint, Problem04Step, Problem04Answer},
    {Problem05, Problem05Hint, Problem05Step, Problem05Answer},
    {Problem06, Problem06Hint, Problem06Step, Problem06Answer},
    {Problem07, Problem07Hint, Problem07Step, Problem07Answer},
    {Problem08, Problem08Hint, Problem08Step, Problem08Answer},
    {Problem09, Problem09Hint, Problem09Step, Problem09Answer},
    {Problem10, Problem10Hint, Problem10Step, Problem10Answer},
    {Problem11, Problem11Hint, Problem11Step, Problem11Answer},
    {Problem12, Problem12Hint, Problem12Step, Problem12Answer},
    {Problem13, Problem13Hint, Problem13Step, Problem13Answer},
    {Problem14, Problem14Hint, Problem14Step, Problem14Answer},
    {Problem15, Problem15Hint, Problem15Step, Problem15Answer},
    {Problem16, Problem16Hint, Problem16Step, Problem16Answer},
    {Problem17, Problem17Hint, Problem17Step, Problem17Answer},
    {Problem18, Problem18Hint, Problem18Step, Problem18Answer},
    {Problem19, Problem19Hint, Problem19Step, Problem19Answer},
    {Problem20, Problem20Hint, Problem20Step, Problem20Answer},
});

// MakeMembers<Members> supplies the kobrix1 Members that M(d) returns, whose XI and YI
// DrawProductRules writes.
const drill::ProgramInfo kProgram{"kobrix1", "Pendal1", &kSlots, drill::MakeMembers<Members>};

}  // namespace

// Returns a reference to the one static record, so every caller reads the same slot table.
const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace kobrix1
