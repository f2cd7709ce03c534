#include "problems/varlum1/program.h"

#include "framework/shell/empty_slot.h"

namespace varlum1 {
namespace {

// Slots 1 to 15 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"varlum1", "Sorvin1", 15, &kSlots, nullptr};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace varlum1
