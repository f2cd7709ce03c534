#pragma once
// The five drill programs that the replay tool (and the tests) can run.
#include <string_view>
#include <vector>

#include "framework/state/entry.h"

namespace replay {

const std::vector<const drill::ProgramInfo*>& AllPrograms();
// The program of that name, or null.
const drill::ProgramInfo* FindProgram(std::string_view name);

}  // namespace replay
