#pragma once
// A problem set's own members (drill-state members that no other program has) live in a
// struct derived from ProgramMembers, kept in Drill::program. Each set names its struct once:
//   struct Members : drill::ProgramMembers { float XI = 0; ... };
//   inline Members& M(drill::Drill& d) { return drill::MembersOf<Members>(d); }
// and hands drill::MakeMembers<Members> to its ProgramInfo.
#include <memory>
#include <stdexcept>

#include "framework/state/drill.h"

namespace drill {

// The running set's members; created on first use when the drill state has none yet (a
// test's bare drill state), so a routine never finds them missing.
template <class Members>
Members& MembersOf(Drill& d) {
  if (!d.program) d.program = std::make_unique<Members>();
  auto* members = dynamic_cast<Members*>(d.program.get());
  // Another program's members in a set's routine is a wiring mistake, not a learner's error.
  if (!members) throw std::logic_error("a problem routine ran with another program's members");
  return *members;
}

// ProgramInfo::make_members of a set.
template <class Members>
ProgramMembers* MakeMembers() {
  return new Members;
}

}  // namespace drill
