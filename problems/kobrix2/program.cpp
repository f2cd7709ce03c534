#include "problems/kobrix2/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/kobrix2/members.h"

namespace kobrix2 {
namespace {

// Slots 1 to 10 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"kobrix2", "Pendal2", 10, &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace kobrix2
