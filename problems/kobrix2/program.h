#pragma once
#include "framework/state/entry.h"

namespace kobrix2 {
// The kobrix2 drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace kobrix2
