#include "problems/kobrix1/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/kobrix1/members.h"

namespace kobrix1 {
namespace {

// Slots 1 to 20 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"kobrix1", "Pendal1", 20, &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace kobrix1
