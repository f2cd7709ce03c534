#pragma once
// The verdict on answers typed at the first attempt of a problem, for the tests of any program:
// each answer of a table typed on a fresh drill state whose start draws the same numbers.
// Header only: tests/support builds no binary of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/state/entry.h"
#include "tests/support/program_fixture.h"

namespace drilltest {

// An answer as its key script (without the Enter that hands it in) and whether it is right.
struct Verdict {
  std::string keys;
  bool right;
};

// What else a case must leave behind, read from its fixture once the answer is judged.
using AfterVerdict = std::function<void(const AnswerFixture& f, const Verdict& c)>;

// Each answer typed, then Enter, at the first attempt of a fresh start of the program, the
// start's random draws scripted: right exactly where the case says so, both as the judging
// leaves it (KAI 1, FF 2) and as the finished problem leaves it (SFU(IM) = 1). Then `also`,
// if given, checks the rest of the case.
inline void ExpectVerdicts(const drill::ProgramInfo& program, drill::EntryFn start,
                           const std::vector<float>& draws, const std::vector<Verdict>& cases,
                           const AfterVerdict& also = nullptr) {
  for (const Verdict& c : cases) {
    AnswerFixture f(program);
    f.screen.ScriptRandom(draws);
    EXPECT_EQ(f.FirstAttemptRight(start, c.keys + "{Enter}"), c.right)
        << "problem " << f.d.IM << ": " << c.keys;
    EXPECT_EQ(f.FinishedAtFirstAttempt(), c.right)
        << "problem " << f.d.IM << ": " << c.keys << " (not finished as judged)";
    if (also) {
      SCOPED_TRACE(c.keys);
      also(f, c);
    }
  }
}

}  // namespace drilltest
