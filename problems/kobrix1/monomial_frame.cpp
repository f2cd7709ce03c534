/*
 * Draws problems 15 to 20 from one row of values per problem. The start fills the group's number
 * sets, then draws and stores that problem's texts. The step and answer hooks call texts(d) again,
 * so they depend on the sets staying unchanged after the start.
 */
#include "problems/kobrix1/monomial_frame.h"

#include "problems/kobrix1/conventions.h"
#include "problems/kobrix1/members.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

constexpr float kRowStep = 54;

}  // namespace

Next StartMonomialProblem(Drill& d, const MonomialProblem& p) {
  OpenKobrix1Problem(d, p.number, kFrameRight, kFrameBottom);
  // Must come before texts(d), which reads the sets filled here.
  p.make_number_sets(d);
  const MonomialTexts texts = p.texts(d);
  SetProblemGrid(d, kRowStep, p.question_row);  // rows from the question's row down
  DrawAt(d, p.instruction_x, 72, 15, "次の計算をしなさい。"_sj);
  DrawQuestion(d, texts.question);
  SetAnswerSlots(d, p.label, "　　"_sj, "  ");
  StoreAnswerWithMk(d, texts.answer);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "");
}

void DrawMonomialStep(Drill& d, const MonomialProblem& p) {
  DrawStepOnRow32(d, "=" + p.texts(d).step);
  if (p.remark.empty()) return;
  Members& m = M(d);
  // XI1, YI1 are taken as the pen where the step ended.
  drill::DrawRemarkBehind(d, m.XI1, m.YI1, p.remark_gap, p.remark);
}

void DrawMonomialAnswer(Drill& d, const MonomialProblem& p) {
  const MonomialTexts texts = p.texts(d);
  // With no working line, only the result is drawn.
  if (texts.working.empty()) return DrawResultOnRow33(d, "=" + texts.result);
  // 19 and 20 cancel first: the working line takes the result's row, the result the next.
  DrawWorkedLine(d, 33, 15, "=" + texts.working);
  DrawWorkedLine(d, 34, 13, "=" + texts.result);
}

}  // namespace kobrix1
