// The worked lines under a question: their place on the grid, the rows of a list of them, and
// the remark behind the end of a line with the pen kept in the members the caller names.
#include <gtest/gtest.h>

#include "framework/problem/problem_start.h"
#include "framework/problem/worked_line.h"
#include "screen/cp932.h"
#include "tests/support/drill_fixture.h"
#include "tests/support/trace_text.h"

namespace {

using drilltest::DrawnAt;
using drilltest::DrillFixture;
using drilltest::LineAt;

TEST(WorkedLine, OneCellRightOfTheColumnOnTheRow) {
  DrillFixture f;
  drill::SetProblemGrid(f.d, 54);
  drill::DrawWorkedLine(f.d, 33, 13, "=12a");
  drill::DrawWorkedLine(f.d, 31, 15, "x", 33);
  EXPECT_TRUE(DrawnAt(f.trace, 80, 396, 13));
  EXPECT_TRUE(DrawnAt(f.trace, 720, 288, 15)) << "column X(33) = 704";
  EXPECT_EQ(f.d.CCC1, 15);
}

TEST(WorkedLine, ListedLinesTakeTheRowsInTurn) {
  DrillFixture f;
  drill::SetProblemGrid(f.d, 36, 288, 38);
  drill::DrawWorkedLines(f.d, 34, {{13, "a"}, {15, "b"}, {13, "c"}}, 32);
  EXPECT_EQ(LineAt(f.trace, 400, 396, 13).text, "ａ");
  EXPECT_EQ(LineAt(f.trace, 400, 432, 15).text, "ｂ");
  EXPECT_EQ(LineAt(f.trace, 400, 468, 13).text, "ｃ");
}

TEST(WorkedLine, RemarkBehindThePenAndNoneWhenEmpty) {
  DrillFixture f;
  drill::SetProblemGrid(f.d, 54);
  drill::DrawWorkedLine(f.d, 32, 15, "=3a");
  const float end_x = f.d.X;
  float pen_x = 0, pen_y = 0;
  drill::DrawRemarkBehind(f.d, pen_x, pen_y, 64, "約分する"_sj);
  EXPECT_EQ(pen_x, end_x);
  EXPECT_EQ(pen_y, 342);
  EXPECT_EQ(LineAt(f.trace, end_x + 64, 342, 11).text, "約分する");
  EXPECT_EQ(LineAt(f.trace, end_x + 64, 342, 11).first_x, end_x + 64);

  f.TakeTrace();
  f.d.CCC1 = 5;
  drill::DrawRemarkBehind(f.d, pen_x, pen_y, 64, "");
  EXPECT_TRUE(f.TakeTrace().empty());
  EXPECT_EQ(f.d.CCC1, 5) << "an empty remark writes nothing but the pen";
}

}  // namespace
