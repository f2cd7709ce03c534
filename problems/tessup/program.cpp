#include "problems/tessup/program.h"

#include "framework/shell/empty_slot.h"

namespace tessup {
namespace {

// Slots 1 to 15 will hold the problems; until they land every slot is an empty stub.
const drill::SlotTable kSlots = drill::EmptySlotTable(1);

const drill::ProgramInfo kProgram{"tessup", "Mordane", 15, &kSlots, nullptr};

}  // namespace

const drill::ProgramInfo& Program() { return kProgram; }

}  // namespace tessup
