#pragma once
// The property every problem of every program must have: for each clock seed (the sum of
// hours, minutes and seconds that start-up seeds the generator with), the answers the start
// stores, typed key by key in a whole run of the program (start-up, title menu, start number,
// practice screen seeded from the clock, the problem, the editor, the judge), end the first
// attempt right. Header only.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/state/entry.h"
#include "tests/support/keys.h"
#include "tests/support/program_fixture.h"

namespace drilltest {

// The key scripts to type for what a start stored in the probe: each a whole answer ending
// with the Enter that hands it in (all parts, for an answer of several fields).
using ScriptsFor = std::function<std::vector<std::string>(const drill::Drill& probe)>;

// Runs the property for problem k over ClockSeeds(); returns the SKAI$ the starts stored, so
// that a caller can check that the draws vary.
inline std::set<std::string> ExpectRightForEveryClockSeed(const drill::ProgramInfo& program,
                                                          int k, const ScriptsFor& scripts) {
  WholeProgramRuns runs(program);
  std::set<std::string> stored;
  for (int seed : ClockSeeds()) {
    // What the start stores when the generator has just been seeded with this seed.
    auto probe = runs.StartedDrill();
    runs.screen().RANDOMIZE(static_cast<float>(seed));
    program.slots->slot[k].start(*probe);
    stored.insert(probe->SKAI_s);
    for (const std::string& keys : scripts(*probe)) {
      auto d = runs.Run(ClockForSeed(seed), "1" + std::to_string(k) + "{Enter}" + keys);
      if (d->IM != k) {
        ADD_FAILURE() << program.name << " problem " << k << " seed " << seed << ": at problem "
                      << d->IM;
        return stored;
      }
      EXPECT_EQ(d->SKAI_s, probe->SKAI_s) << "the clock seeds the start";
      if (!(d->KAI == 1 && d->SFU_a(k) == 1)) {
        ADD_FAILURE() << program.name << " problem " << k << " seed " << seed << " keys " << keys;
        return stored;
      }
    }
  }
  return stored;
}

// The common case: one field, the stored answer SKAI$ typed as it stands.
inline std::vector<std::string> StoredAnswerTyped(const drill::Drill& probe) {
  return {Typed(probe.SKAI_s) + "{Enter}"};
}

}  // namespace drilltest
