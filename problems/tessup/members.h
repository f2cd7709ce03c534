#pragma once
// Members of the drill state that only the tessup problems use. They live in the running
// program's own members (Drill::program), created when the program starts.
#include "framework/problem/program_members.h"
#include "framework/shell/drill.h"

namespace tessup {

struct Members : drill::ProgramMembers {};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace tessup
