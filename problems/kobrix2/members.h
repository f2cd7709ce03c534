#pragma once
// Members of the drill state that only the kobrix2 problems use. They live in the running
// program's own members (Drill::program), created when the program starts.
#include "framework/problem/program_members.h"
#include "framework/state/drill.h"

namespace kobrix2 {

struct Members : drill::ProgramMembers {
  float XI = 0;  // origin of the rule panel
  float YI = 0;
  float XI1 = 0;  // the pen behind the last worked line, where its remark goes
  float YI1 = 0;
};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace kobrix2
