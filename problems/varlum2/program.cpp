#include "problems/varlum2/program.h"

#include "framework/shell/empty_slot.h"
#include "problems/varlum2/members.h"

namespace varlum2 {
namespace {

// Slots 1 to 17 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"varlum2", "Sorvin2", 17, &kSlots,
                                  drill::MakeMembers<Members>};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace varlum2
