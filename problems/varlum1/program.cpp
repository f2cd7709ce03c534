#include "problems/varlum1/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/varlum1/members.h"
#include "problems/varlum1/problems.h"

namespace varlum1 {
namespace {

// Slot k holds problem k: its start entry, hint, step and answer hook (null where the problem
// has none). The slots after the last problem are the framework's empty stubs.
const drill::SlotTable kSlots = drill::ProblemSlotTable({
    {Problem01, Problem01Hint, Problem01Step, nullptr},  // hint and step show both item pairs
    {Problem02, Problem02Hint, nullptr, Problem02Answer},
    {Problem03, Problem03Hint, nullptr, Problem03Answer},
    {Problem04, Problem04Hint, nullptr, Problem04Answer},
    {Problem05, Problem05Hint, nullptr, Problem05Answer},
    {Problem06, Problem06Hint, nullptr, Problem06Answer},
    {Problem07, Problem07Hint, nullptr, Problem07Answer},
    {Problem08, Problem08Hint, nullptr, Problem08Answer},
    {Problem09, Problem09Hint, nullptr, Problem09Answer},
    {Problem10, Problem10Hint, nullptr, Problem10Answer},
    {Problem11, Problem11Hint, nullptr, Problem11Answer},
    {Problem12, Problem12Hint, nullptr, Problem12Answer},
    {Problem13, Problem13Hint, nullptr, Problem13Answer},
    {Problem14, Problem14Hint, nullptr, Problem14Answer},
    {Problem15, Problem15Hint, nullptr, Problem15Answer},
});

const drill::ProgramInfo kProgram{"varlum1", "Sorvin1", &kSlots, drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace varlum1
