#pragma once
// Members of the drill state that only the tessup problems use. They live in the running
// program's own members (Drill::program), created when the program starts.
#include "framework/problem/program_members.h"
#include "framework/state/drill.h"

namespace tessup {

struct Members : drill::ProgramMembers {
  float XI = 0;  // origin of the rule panel being drawn
  float YI = 0;
  float PP = 0;  // the sign coin of the sides page: 0 turns the number just drawn negative
  float JJ = 0;  // the item counter of the relation page
  float KK = 0;  // the place that takes the next entry while a list closes a gap
};

inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }

}  // namespace tessup
