#pragma once
#include "framework/state/entry.h"

namespace varlum2 {
// The varlum2 drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace varlum2
