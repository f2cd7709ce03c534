#include "problems/kobrix1/monomial_frame.h"

#include "framework/problem/problem_start.h"
#include "problems/kobrix1/members.h"
#include "screen/cp932.h"

namespace kobrix1 {
namespace {

constexpr float kRowStep = 54;

// Rows Y(31) .. Y(36) from the question's row down.
void LayOutGrid(drill::Drill& d, float question_row) {
  drill::SetProblemGrid(d, kRowStep);
  const float shift = question_row - d.Y_a(31);
  for (int i = 31; i <= 36; ++i) d.Y_a(i) += shift;
}

}  // namespace

drill::Next StartMonomialProblem(drill::Drill& d, const MonomialProblem& p) {
  drill::OpenProblem(d, p.number, 448, 99);
  for (int i = 1; i <= 10; ++i) d.G_a(i, 1) = d.G_a(i, 2) = 0;
  p.make_number_sets(d);
  const MonomialTexts texts = p.texts(d);
  LayOutGrid(d, p.question_row);
  drill::DrawAt(d, p.instruction_x, 72, 15, "次の計算をしなさい。"_sj);
  drill::DrawAt(d, d.X_a(31), d.Y_a(31), 15, texts.question);
  drill::SetAnswerSlots(d, p.label, "　　"_sj, "  ");
  drill::StoreAnswers(d, texts.answer, "");
  d.TKAI1_s = "mk" + d.TKAI_sa(1, 2);
  d.TKAI2_s = "-" + d.T_sa(1) + "," + d.T_sa(1);
  return drill::CloseProblem(d, "");
}

void DrawMonomialStep(drill::Drill& d, const MonomialProblem& p) {
  drill::DrawAt(d, d.X_a(31) + 16, d.Y_a(32), 15, "=" + p.texts(d).step);
  if (p.remark.empty()) return;
  Members& m = M(d);
  m.XI1 = d.X;
  m.YI1 = d.Y;
  drill::DrawAt(d, m.XI1 + p.remark_gap, m.YI1, 11, p.remark);
}

void DrawMonomialAnswer(drill::Drill& d, const MonomialProblem& p) {
  const MonomialTexts texts = p.texts(d);
  int row = 33;
  if (!texts.working.empty())
    drill::DrawAt(d, d.X_a(31) + 16, d.Y_a(row++), 15, "=" + texts.working);
  drill::DrawAt(d, d.X_a(31) + 16, d.Y_a(row), 13, "=" + texts.result);
}

}  // namespace kobrix1
