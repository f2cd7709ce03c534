/*
 * Runs the shared start of problems 9 to 14 and draws the relation-rule hint they all use.
 */
#include "problems/tessup/word_problem.h"

#include "problems/tessup/rule_panels.h"

namespace tessup {

Next StartWordProblem(Drill& d, const WordProblem& p) {
  OpenProblem(d, p.number, 448, 99);
  drill::ClearFigurePoints(d);
  p.draw(d);
  SetProblemGrid(d, 36, 288, 38, p.columns);
  DrawInstruction(d, RelationInstruction());
  // The question reads the grid's X(31) and Y(31), so it comes after SetProblemGrid.
  p.question(d);
  SetBlankAnswerLabels(d);
  // answers stores the accepted forms itself; only its returned third form goes on to
  // CloseProblem.
  const std::string third = p.answers(d);
  return drill::CloseProblem(d, third, "");
}

void DrawRelationRulesHint(Drill& d) { DrawRelationRules(d, 16, 108); }

}  // namespace tessup
