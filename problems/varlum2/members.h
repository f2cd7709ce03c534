#pragma once
// Members of the drill state that only the varlum2 problems use. They live in the running
// program's own members (Drill::program), created by MakeMembers when the program starts.
#include "framework/problem/program_members.h"
#include "framework/state/drill.h"

namespace varlum2 {

struct Members : drill::ProgramMembers {
  // The key number the last run of problem 5 or 6 drew (p or k), which the next run of the
  // same problem does not draw again. Nothing resets it: a new pass and the title menu keep it.
  float FMAESU = 0;
  float XI = 0;   // left edge of the value rule panel
  float XI1 = 0;  // pen behind a substitution line, where its remark follows
  float YI1 = 0;
};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace varlum2
