#include "problems/tessup/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/tessup/members.h"
#include "problems/tessup/problems.h"

namespace tessup {
namespace {

// Slot k holds problem k: its start entry, hint, step and answer hook (null where the problem
// has none). The slots after the last problem are the framework's empty stubs.
const drill::SlotTable kSlots = drill::ProblemSlotTable({
    {Problem01, Problem01Hint, nullptr, Problem01Answer},
    {Problem02, Problem02Hint, nullptr, Problem02Answer},
    {Problem03, Problem03Hint, nullptr, Problem03Answer},
    {Problem04, Problem04Hint, nullptr, Problem04Answer},
    {Problem05, Problem05Hint, nullptr, Problem05Answer},
    {Problem06, Problem06Hint, nullptr, Problem06Answer},
    {Problem07, Problem07Hint, nullptr, Problem07Answer},
    {Problem08, Problem08Hint, nullptr, Problem08Answer},
    {Problem09, Problem09Hint, Problem09Step, Problem09Answer},
    {Problem10, Problem10Hint, Problem10Step, Problem10Answer},
    {Problem11, Problem11Hint, Problem11Step, Problem11Answer},
    {Problem12, Problem12Hint, Problem12Step, Problem12Answer},
    {Problem13, Problem13Hint, Problem13Step, Problem13Answer},
    {Problem14, Problem14Hint, Problem14Step, Problem14Answer},
    {Problem15, Problem15Hint, Problem15Step, Problem15Answer},
});

const drill::ProgramInfo kProgram{"tessup", "Mordane", &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace tessup
