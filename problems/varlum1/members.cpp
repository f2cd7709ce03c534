#include "problems/varlum1/members.h"

#include <stdexcept>

namespace varlum1 {

Members& M(drill::Drill& d) {
  if (!d.program) d.program.reset(MakeMembers());
  auto* members = dynamic_cast<Members*>(d.program.get());
  // Another program's members in a varlum1 routine is a wiring mistake, not a learner's error.
  if (!members) throw std::logic_error("varlum1 routine run with another program's members");
  return *members;
}

drill::ProgramMembers* MakeMembers() { return new Members; }

}  // namespace varlum1
