#pragma once
// Members of the drill state that only the varlum1 problems use. They live in the running
// program's own members (Drill::program), created by MakeMembers when the program starts.
#include "framework/problem/program_members.h"
#include "framework/state/drill.h"

namespace varlum1 {

struct Members : drill::ProgramMembers {
  float PP1 = 0;  // which letter problems 6 and 12 square (1 a, 2 b, 3 or 4 x)
  float PP2 = 0;  // the same choice for problem 7
  float XI = 0;   // origin of the rule panel's current column
  float YI = 0;
};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace varlum1
