#include "problems/kobrix2/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/kobrix2/members.h"
#include "problems/kobrix2/method_panel.h"
#include "problems/kobrix2/problems.h"

namespace kobrix2 {
namespace {

// Slot k holds problem k: its start entry, hint, step and answer hook (null where the problem
// has none). The slots after the last problem are the framework's empty stubs.
const drill::SlotTable kSlots = drill::ProblemSlotTable({
    {Problem01, DrawMethodPanel, Problem01Step, Problem01Answer},
    {Problem02, DrawMethodPanel, Problem02Step, Problem02Answer},
    {Problem03, DrawMethodPanel, Problem03Step, Problem03Answer},
    {Problem04, DrawMethodPanel, Problem04Step, Problem04Answer},
    {Problem05, DrawMethodPanel, Problem05Step, Problem05Answer},
    {Problem06, DrawMethodPanel, Problem06Step, Problem06Answer},
    {Problem07, DrawMethodPanel, Problem07Step, Problem07Answer},
    {Problem08, DrawMethodPanel, Problem08Step, Problem08Answer},
    {Problem09, DrawMethodPanel, Problem09Step, Problem09Answer},
    {Problem10, DrawMethodPanel, Problem10Step, Problem10Answer},
});

const drill::ProgramInfo kProgram{"kobrix2", "Pendal2", &kSlots, drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace kobrix2
