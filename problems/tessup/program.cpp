#include "problems/tessup/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/tessup/members.h"

namespace tessup {
namespace {

// Slots 1 to 15 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"tessup", "Mordane", 15, &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace tessup
