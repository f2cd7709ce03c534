// Problem 15, the notebook task: two price expressions, "1" for the answer, through the real
// attempt loop, answer editor and judge on the headless screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/tessup/problems.h"
#include "screen/cp932.h"
#include "tests/support/trace_text.h"
#include "tests/tessup/tessup_fixture.h"

namespace {

using drilltest::DrawnAt;
using drilltest::LineAt;

// The left column's line at y: what LineAt finds left of the second expression's column.
std::string LeftLine(const std::vector<std::string>& trace, float x, float y, int colour) {
  std::string text;
  for (const auto& op : drilltest::TextOps(trace))
    if (op.x >= x && op.x < 704 && (op.y == y || op.y == y - 4) && op.colour == colour) text += op.text;
  return text;
}
using drilltest::ExpectVerdicts;
using tessuptest::Fixture;
using tessuptest::Pick;

// 5 notebooks (8 pencils) in ①, 10 notebooks (17 pencils) and 1000 yen in ②, x and y, "<",
// the equation in ①.
const std::vector<float> kDraws = {0.01f, 0.99f, 0.01f, 0.99f, 0.01f, 0.01f};

TEST(TessupProblem15, OneOrTheMinusPairIsRightZeroIsWrong) {
  ExpectVerdicts(tessup::Program(), tessup::Problem15, kDraws,
                 {{"1", true}, {"-8,8", true}, {"0", false},
                  {"01", false}, {"11", false}});
  Fixture f;
  f.RunDrawn(tessup::Problem15, kDraws);
  EXPECT_EQ(f.d.SKAI_s, "");
  EXPECT_EQ(f.d.TKAI1_s, "1");
  EXPECT_EQ(LineAt(f.trace, 64, 72, 11).text, "答えをノートに書きなさい。");
  EXPECT_EQ(LineAt(f.trace, 64, 99, 15).text, "鉛筆１本の値段がχ円、ノート１冊の値段がｙ円のとき、");
  EXPECT_EQ(LineAt(f.trace, 64, 126, 15).text, "次の式はどんなことを表していますか。");
  EXPECT_EQ(LeftLine(f.trace, 64, 288, 15), "①８χ＝５ｙ");
  EXPECT_EQ(LineAt(f.trace, 704, 288, 15).text, "②１７χ＋１０ｙ＜１０００");
  EXPECT_EQ(LineAt(f.trace, 432, 536, 11).text, "ヒント→０、解答→１");
  EXPECT_TRUE(f.Traced("LINE\t48\t59\t480\t166\t13\t2\t2\t0")) << "the taller question frame";
}

// The factor 1.8 is held in single precision, a little below 1.8: 5 and 10 notebooks go with
// 8 and 17 pencils.
TEST(TessupProblem15, PencilsAreTheWholePartOfSinglePrecisionOnePointEightTimesNotebooks) {
  const int first[] = {5, 6, 7, 8, 9}, first_pencils[] = {8, 10, 12, 14, 16};
  const int second[] = {6, 7, 8, 9, 10}, second_pencils[] = {10, 12, 14, 16, 17};
  for (int i = 0; i < 5; ++i) {
    Fixture f;
    f.RunDrawn(tessup::Problem15, {Pick(first[i], 5, 5), Pick(second[i], 5, 6)});
    EXPECT_EQ(f.d.T_a(1), first_pencils[i]) << first[i];
    EXPECT_EQ(f.d.T_a(21), second_pencils[i]) << second[i];
  }
}

// Which expression is the equation, and each inequality with the answer's ending.
TEST(TessupProblem15, EquationPlacedEitherWayAndEachEndingRead) {
  const struct {
    int inequality, placement;
    const char* first, *second;  // expressions ① and ② from their numbers on
    const char* first_answer_end, *second_answer_end;
  } cases[] = {
      {2, 1, "８χ＝５ｙ", "１７χ＋１０ｙ＜１０００", "代金になる。", "円より安い。"},
      {3, 2, "８χ＞５ｙ", "１７χ＋１０ｙ＝１０００", "代金より高い。", "円になる。"},
      {4, 1, "８χ＝５ｙ", "１７χ＋１０ｙ≦１０００", "代金になる。", "円以下である。"},
      {5, 2, "８χ≧５ｙ", "１７χ＋１０ｙ＝１０００", "代金以上である。", "円になる。"},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.RunDrawn(tessup::Problem15, {0.01f, 0.99f, 0.01f, 0.99f, Pick(c.inequality, 4, 2), Pick(c.placement, 2, 1)}, "1{Enter}");
    ASSERT_TRUE(f.FinishedAtFirstAttempt());
    EXPECT_EQ(LeftLine(f.trace, 64, 288, 15), std::string("①") + c.first);
    EXPECT_EQ(LineAt(f.trace, 704, 288, 15).text, std::string("②") + c.second);
    const std::string first = LeftLine(f.trace, 80, 432, 13);
    const std::string second = LineAt(f.trace, 720, 432, 13).text;
    EXPECT_EQ(first.substr(first.size() - std::string(c.first_answer_end).size()), c.first_answer_end);
    EXPECT_EQ(second.substr(second.size() - std::string(c.second_answer_end).size()),
              c.second_answer_end);
  }
}

// Three wrong answers: the panel beside the frame, the step under both expressions, then the
// answer read out.
TEST(TessupProblem15, ThreeWrongAnswersShowPanelStepAndAnswerInTurn) {
  Fixture f;
  f.RunDrawn(tessup::Problem15, kDraws, "0{Enter}");
  auto first = f.TakeTrace();
  EXPECT_EQ(LineAt(first, 512, 117, 11).text, "＜関係を表す式＞");
  EXPECT_TRUE(DrawnAt(first, 528, 153, 13));
  EXPECT_TRUE(DrawnAt(first, 960, 153, 11));
  EXPECT_TRUE(DrawnAt(first, 960, 207, 11));
  EXPECT_FALSE(DrawnAt(first, 80, 360, 15));
  f.Run(drill::AttemptLoop, "0{Enter}");
  auto second = f.TakeTrace();
  EXPECT_EQ(LeftLine(second, 80, 360, 15), "８χは、鉛筆８本の代金");
  EXPECT_EQ(LineAt(second, 80, 396, 15).text, "５ｙは、ノート５冊の代金");
  EXPECT_EQ(LineAt(second, 720, 360, 15).text, "１７χ＋１０ｙは、鉛筆１７本とノート１０冊の代金");
  EXPECT_FALSE(DrawnAt(second, 80, 432, 13));
  f.Run(drill::AttemptLoop, "0{Enter}");
  EXPECT_EQ(f.d.KAI, 3);
  EXPECT_EQ(LeftLine(f.trace, 80, 432, 13), "鉛筆８本の代金は、ノート５冊の代金になる。");
  EXPECT_EQ(LineAt(f.trace, 720, 432, 13).text, "鉛筆１７本とノート１０冊の代金は、１０００円より安い。");
}

}  // namespace
