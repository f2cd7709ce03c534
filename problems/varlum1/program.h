#pragma once
#include "framework/state/entry.h"

namespace varlum1 {
// The varlum1 drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace varlum1
