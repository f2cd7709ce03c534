#pragma once
#include "framework/state/entry.h"

namespace tessup {
// The tessup drill: title, number of problems and slot table.
const drill::ProgramInfo& Program();
}  // namespace tessup
