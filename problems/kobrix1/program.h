#pragma once
#include "framework/state/entry.h"

namespace kobrix1 {
// The kobrix1 drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace kobrix1
