#pragma once
// Members of the drill state that only the kobrix1 problems use. They live in the running
// program's own members (Drill::program), created when the program starts.
#include "framework/problem/program_members.h"
#include "framework/state/drill.h"

namespace kobrix1 {

struct Members : drill::ProgramMembers {
  float XI = 0;  // origin of a hint's rule panel
  float YI = 0;
  float XI1 = 0;  // the pen where a worked step ended, for the remark behind it
  float YI1 = 0;
};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace kobrix1
