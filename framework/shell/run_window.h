#pragma once
#include "framework/state/entry.h"

namespace drill {
// Opens the window and runs the program in it; the exit status of the process. A start-up
// failure (no display, a missing font) prints one line to stderr and gives 1.
int RunWindowProgram(const ProgramInfo& program);
}  // namespace drill
