/*
 * Holds the fixed list of drill programs, built once on the first call, and finds one by exact
 * name with a linear scan in list order.
 */
#include "tools/replay/programs.h"

#include "problems/kobrix1/program.h"
#include "problems/kobrix2/program.h"
#include "problems/tessup/program.h"
#include "problems/varlum1/program.h"
#include "problems/varlum2/program.h"

namespace replay {

const std::vector<const drill::ProgramInfo*>& AllPrograms() {
  // This order sets the order of EveryProblemRuns and of the listed runs.
  static const std::vector<const drill::ProgramInfo*> programs = {
      &varlum1::Program(), &varlum2::Program(), &kobrix1::Program(), &kobrix2::Program(),
      &tessup::Program(),
  };
  return programs;
}

const drill::ProgramInfo* FindProgram(std::string_view name) {
  // If two programs shared a name, the earlier one would win.
  for (const drill::ProgramInfo* p : AllPrograms())
    if (name == p->name) return p;
  return nullptr;
}

}  // namespace replay
