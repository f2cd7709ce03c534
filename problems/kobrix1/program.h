#pragma once
#include "framework/shell/entry.h"

namespace kobrix1 {
// The kobrix1 drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace kobrix1
