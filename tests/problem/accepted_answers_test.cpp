// The accepted answers a start leaves for the judge: the fixed extra answers, built once in
// framework/problem, stand in exactly the problems that accept them, and no start keeps the
// accepted answers that an earlier problem left behind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/problem/extra_answers.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/program_fixture.h"
#include "tools/replay/programs.h"

namespace {

TEST(ExtraAnswers, BuiltFromTheAlternativeAndTheFirstNumber) {
  struct Case {
    std::string alternative, first, mk, xq, minus_pair;
  };
  const Case cases[] = {{"", "3", "mk", "xq", "-3,3"},
                        {"", "-5", "mk", "xq", "--5,-5"},
                        {"", "a", "mk", "xq", "-a,a"},
                        {"+2", "10", "mk+2", "xq+2", "-10,10"}};
  for (const Case& c : cases) {
    drilltest::DrillFixture f;
    f.d.TKAI_sa(1, 2) = c.alternative;
    f.d.T_sa(1) = c.first;
    EXPECT_EQ(drill::MkAnswer(f.d), c.mk);
    EXPECT_EQ(drill::XqAnswer(f.d), c.xq);
    EXPECT_EQ(drill::MinusPairAnswer(f.d), c.minus_pair);
  }
}

// The problems that accept each fixed extra answer, as the README lists them.
struct ExtraAnswerProblems {
  const char* program;
  std::set<int> mk, xq, minus_pair;
};

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int k = first; k <= last; ++k) s.insert(k);
  return s;
}

std::set<int> Join(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(ExtraAnswers, EachProgramAcceptsThemInItsOwnProblemsOnly) {
  const ExtraAnswerProblems table[] = {
      {"varlum1", {}, {}, {}},
      {"varlum2", {}, {3, 8, 9}, Range(12, 17)},
      {"kobrix1", Join(Join({1}, Range(3, 12)), Range(15, 20)), {}, Range(1, 20)},
      {"kobrix2", Range(1, 5), {}, Range(1, 5)},
      {"tessup", Range(5, 8), {}, Join(Range(4, 8), {11, 12, 14, 15})},
  };
  ASSERT_EQ(replay::AllPrograms().size(), std::size(table));
  for (const ExtraAnswerProblems& e : table) {
    const drill::ProgramInfo* program = replay::FindProgram(e.program);
    ASSERT_NE(program, nullptr);
    drilltest::WholeProgramRuns runs(*program);
    for (int k = 1; k <= program->saigo(); ++k) {
      auto d = runs.StartedDrill();
      runs.screen().RANDOMIZE(7);
      program->slots->slot[k].start(*d);
      EXPECT_EQ(d->TKAI1_s == drill::MkAnswer(*d), e.mk.contains(k)) << e.program << " " << k;
      EXPECT_EQ(d->TKAI1_s == drill::XqAnswer(*d), e.xq.contains(k)) << e.program << " " << k;
      EXPECT_EQ(d->TKAI2_s == drill::MinusPairAnswer(*d), e.minus_pair.contains(k))
          << e.program << " " << k;
    }
  }
}

// What a start stores on a fresh drill state, it stores the same over the accepted answers
// of an earlier problem: the third form above all, which every start names at its close.
TEST(ProblemClose, NoStartKeepsTheAcceptedAnswersAnEarlierProblemLeft) {
  for (const drill::ProgramInfo* program : replay::AllPrograms()) {
    drilltest::WholeProgramRuns runs(*program);
    for (int k = 1; k <= program->saigo(); ++k) {
      for (int seed : {0, 71, 141}) {
        auto fresh = runs.StartedDrill();
        runs.screen().RANDOMIZE(static_cast<float>(seed));
        program->slots->slot[k].start(*fresh);
        auto after_another = runs.StartedDrill();
        after_another->SKAI_s = after_another->TKAI1_s = after_another->TKAI2_s = "left over";
        runs.screen().RANDOMIZE(static_cast<float>(seed));
        program->slots->slot[k].start(*after_another);
        const std::string where =
            std::string(program->name) + " problem " + std::to_string(k) + " seed " +
            std::to_string(seed);
        EXPECT_EQ(after_another->TKAI2_s, fresh->TKAI2_s) << where;
        EXPECT_EQ(after_another->TKAI1_s, fresh->TKAI1_s) << where;
        EXPECT_EQ(after_another->SKAI_s, fresh->SKAI_s) << where;
      }
    }
  }
}

}  // namespace
