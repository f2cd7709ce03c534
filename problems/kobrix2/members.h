#pragma once
// Members of the drill state that only the kobrix2 problems use. They live in the running
// program's own members (Drill::program), created when the program starts.
#include "framework/problem/program_members.h"
#include "framework/shell/drill.h"

namespace kobrix2 {

struct Members : drill::ProgramMembers {};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace kobrix2
