// The attempt loop: hooks by attempt and verdict, the marks, the first verdict in the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/shell/attempt_plan.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "tests/shell/shell_harness.h"

namespace {

using shelltest::kOverflow;
using shelltest::Read;
using shelltest::ShellHarness;
using Story = std::vector<std::string>;

TEST(AttemptPlan, HooksByAttemptAndVerdict) {
  struct Case {
    float kai, ff;
    bool hint, step, answer, finish;
  };
  const Case cases[] = {
      {1, 2, true, true, true, true},    {1, 1, true, false, false, false},
      {2, 2, false, true, true, true},   {2, 1, false, true, false, false},
      {3, 2, false, false, true, true},  {3, 1, false, false, true, true},
      {4, 1, false, false, true, true},  {4, 2, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "attempt " << c.kai << " verdict " << c.ff);
    const drill::AttemptPlan p = drill::PlanAfterVerdict(c.kai, c.ff);
    EXPECT_EQ(p.hint, c.hint);
    EXPECT_EQ(p.step, c.step);
    EXPECT_EQ(p.answer, c.answer);
    EXPECT_EQ(p.finish, c.finish);
  }
}

// Practice from problem 1 of three; the session ends while the menu waits.
Story Practise(std::vector<Read> reads, ShellHarness& h) {
  h.Run("11{Enter}", std::move(reads));
  return h.Story();
}

TEST(AttemptLoop, RunsTheHooksInOrderAndPromptsForSpaceOnlyAfterAWrongAnswer) {
  struct Case {
    const char* name;
    std::vector<Read> reads;
    Story story;  // after "title menu", "start 1"
  };
  const Case cases[] = {
      {"right at once", {{2, ""}}, {"read", "hint 1", "step 1", "answer 1", "next menu"}},
      {"wrong, right",
       {{1, " "}, {2, ""}},
       {"read", "hint 1", "space", "read", "step 1", "answer 1", "next menu"}},
      {"wrong, wrong, right",
       {{1, " "}, {1, " "}, {2, ""}},
       {"read", "hint 1", "space", "read", "step 1", "space", "read", "answer 1", "next menu"}},
      {"wrong three times",
       {{1, " "}, {1, " "}, {1, ""}},
       {"read", "hint 1", "space", "read", "step 1", "space", "read", "answer 1", "next menu"}},
      // An overflowing reading uses up its attempt without a mark or a hook.
      {"overflow, wrong, right",
       {{kOverflow, ""}, {1, " "}, {2, ""}},
       {"read", "read", "step 1", "space", "read", "answer 1", "next menu"}},
      {"wrong, wrong, overflow, right",
       {{1, " "}, {1, " "}, {kOverflow, ""}, {2, ""}},
       {"read", "hint 1", "space", "read", "step 1", "space", "read", "read", "answer 1",
        "next menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellHarness h;
    Story expected{"title menu", "start 1"};
    expected.insert(expected.end(), c.story.begin(), c.story.end());
    EXPECT_EQ(Practise(c.reads, h), expected);
  }
}

TEST(AttemptLoop, MarksEachVerdictBesideTheAnswerField) {
  ShellHarness h;
  Practise({{1, " "}, {2, ""}}, h);
  EXPECT_EQ(h.Count("LINE\t488\t566\t520\t602\t5\t0\t-1\t0"), 1);  // the cross
  EXPECT_EQ(h.Count("LINE\t520\t566\t488\t602\t5\t0\t-1\t0"), 1);
  EXPECT_EQ(h.Count("CIRCLE\t504\t584\t22\t5\t1\t0\t1\t-1"), 1);  // the circle
  // Each attempt first clears the answer line.
  EXPECT_EQ(h.Count("LINE\t480\t565\t1280\t603\t0\t2\t-1\t0"), 2);

  ShellHarness second_field;
  second_field.rec.field_x = 700;  // the reading ended in a field further right
  Practise({{2, ""}}, second_field);
  EXPECT_EQ(second_field.Count("CIRCLE\t724\t584\t22\t5\t1\t0\t1\t-1"), 1);
}

TEST(AttemptLoop, ProgressBarRecordsTheFirstVerdictOnly) {
  ShellHarness h;
  Practise({{1, " "}, {2, ""}}, h);
  EXPECT_EQ(h.Count("TEXT\t240\t18\t0\t0\t11\t×"), 1);
  EXPECT_FALSE(h.HasPrefix("TEXT\t240\t18\t0\t0\t11\t○"));
  EXPECT_EQ(h.Count("TEXT\t244\t38\t0\t0\t11\t１"), 1);  // finished once
}

// The first reading overflows: the first judged one is recorded, and the practice count
// goes under this problem's cell, starting from 1.
TEST(AttemptLoop, FirstJudgedAttemptIsRecordedWhenTheFirstReadingOverflows) {
  ShellHarness h;
  Practise({{2, "2"}, {kOverflow, ""}, {1, " "}, {2, ""}}, h);
  EXPECT_EQ(h.Count("TEXT\t240\t18\t0\t0\t11\t○"), 1);  // problem 1
  EXPECT_EQ(h.Count("TEXT\t256\t18\t0\t0\t11\t×"), 1);  // problem 2
  EXPECT_EQ(h.Count("TEXT\t260\t38\t0\t0\t11\t１"), 1);
  EXPECT_EQ(h.d.JAKAI3, 1);
}

TEST(AttemptLoop, ViewModeReadsNoAnswer) {
  ShellHarness h;
  h.Run("2{Enter}", {{2, ""}});
  EXPECT_EQ(h.Story(), (Story{"title menu", "start 1", "start 2"}));
  EXPECT_EQ(h.rec.reads_done, 0);
  EXPECT_FALSE(h.HasPrefix("LINE\t480\t565\t"));  // the answer line is not cleared
  EXPECT_EQ(h.d.KAI, 0);
}

}  // namespace
