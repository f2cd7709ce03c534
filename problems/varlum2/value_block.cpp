/*
 * Carries out the steps that every value problem shares. OpenValueProblem runs one fixed order:
 * frame, draw, strings, letters, grid. ShowValueQuestion then draws the question, and StoreValue
 * or CloseSignedValue store the answer. The remaining helpers draw the worked lines, remarks and
 * rule panel.
 */
#include "problems/varlum2/value_block.h"

#include "framework/answer/answer.h"
#include "framework/problem/extra_answers.h"
#include "framework/problem/rule_panel.h"
#include "problems/varlum2/members.h"
#include "screen/cp932.h"

namespace varlum2 {

void OpenValueProblem(Drill& d, const ValueOpening& p) {
  OpenProblem(d, p.number, 480, p.wy2);
  if (p.clears_points) drill::ClearFigurePoints(d);
  // Drawing comes first so that NumbersToStrings can turn the drawn T() numbers into the texts the
  // questions show.
  p.draw(d);
  drill::NumbersToStrings(d);  // also sets every F$() to "0": the letters come after it
  p.letters(d);
  SetProblemGrid(d, 36, 234, p.last_row);
}

void DrawDifferentSetLetters(Drill& d) {
  PickTwoLetters(d, "abxy", 4, d.P, d.P, d.F_sa(1), d.F_sa(21));
}

const std::string& ValueInstruction() { return "次の場合に、式の値を求めなさい。"_sj; }
const std::string& EachValueInstruction() {
  return "次の場合に、それぞれの式の値を求めなさい。"_sj;
}

// s shifts both indices: s = 0 reads F$(1) and T$(1), s = 20 reads F$(21) and T$(21).
std::string Condition(Drill& d, int s) { return d.F_sa(s + 1) + "=" + d.T_sa(s + 1); }

void ShowValueQuestion(Drill& d, const ValueQuestion& q) {
  DrawInstruction(d, q.instruction);
  DrawAt(d, 64, 108, 15, q.item + "　"_sj + q.condition);
  drill::DrawQuestion(d, q.item + " " + q.expression);
  SetAnswerSlots(d, " " + q.item + " ", "　　"_sj, "  ");
}

void StoreValue(Drill& d, const std::string& value, bool above_zero) {
  // Example: "9" with above_zero gives the forms "9" and "+9"; "-4" passes an empty second form.
  StoreAnswers(d, value, above_zero ? "+" + value : "");
}

Next CloseSignedValue(Drill& d, const std::string& value, bool above_zero) {
  StoreValue(d, value, above_zero);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "");
}

void DrawSubstituting(Drill& d, int row, const std::string& conditions) {
  DrawRow(d, 48, row, 15, conditions + "を代入すると"_sj);
}

void DrawSubstitutionRemark(Drill& d, const std::string& text) {
  Members& m = M(d);
  drill::DrawRemarkBehind(d, m.XI1, m.YI1, 48, text);
}

void DrawMinusSquareRemark(Drill& d) {
  const std::string& letter = d.F_sa(21);
  DrawSubstitutionRemark(d, "-" + letter + "^2=-1*" + letter + "*" + letter);
}

void DrawValue(Drill& d, int row, const std::string& value) {
  DrawWorkedLine(d, row, 13, "=" + value);
}

void ValueRulePanel(Drill& d) {
  // Rules 3 and 4 stand 400 px to the right and 9 px lower than rules 1 and 2.
  static const drill::PanelLine kPanel[] = {
      {0, 72, 9, "  <式の値の求め方>"_sj},
      {0, 99, 11, "1 代入…式の中の文字に数をあてはめること"_sj},
      {0, 126, 11, "2 負の数を代入するときは、（　）をつける"_sj},
      {400, 108, 11, "3 代入するときは、文字式の表し方に戻る"_sj},
      {400, 135, 11, "4 2文字以上に代入する場合もある"_sj},
  };
  // DrawPanelLines takes XI as the panel's left edge, so the line offsets 0 and 400 put rules 1
  // and 3 at x 528 and 928.
  M(d).XI = 528;
  drill::DrawPanelLines(d, M(d).XI, 0, kPanel);
}

}  // namespace varlum2
