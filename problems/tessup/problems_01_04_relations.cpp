// Problems 1 to 4: one item of a fresh relation page, a relation between two letters said in
// words, to be written as an equation or inequality in either direction.
#include <string>

#include "framework/answer/answer.h"
#include "problems/tessup/conventions.h"
#include "problems/tessup/problems.h"
#include "problems/tessup/relation_page.h"
#include "problems/tessup/rule_panels.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

// What the four starts do differently: the item shown, the grid (whose item column the
// answer hook finds again) and whether the minus pair of letter A ("-a,a") is accepted too.
struct RelationProblem {
  int item;  // also the problem's number
  const std::string& label;
  Columns columns;
  int column;  // the index of the item's column in X()
  bool minus_pair;
};

const RelationProblem& ProblemNo(int k) {
  static const RelationProblem kProblems[] = {
      {1, "① "_sj, kSpread, 31, false},
      {2, "② "_sj, kSpread, 31, false},
      {3, "③ "_sj, {Col::Next, Col::First, Col::Next}, 33, false},
      {4, "④ "_sj, {Col::Next, Col::Next, Col::First}, 34, true},
  };
  return kProblems[k - 1];
}

// Every entry builds a page of its own: problem 2 never shows problem 1's page.
Next StartRelationProblem(Drill& d, const RelationProblem& p) {
  OpenProblem(d, p.item, 448, 99);
  drill::ClearFigurePoints(d);
  drill::NumbersToStrings(d);
  BuildRelationPage(d);
  SetProblemGrid(d, 54, 288, 36, p.columns);
  DrawInstruction(d, RelationInstruction());
  const int base = ItemBase(p.item);
  DrawAt(d, d.X_a(p.column), d.Y_a(31), 15, p.label + d.T_sa(base + 3));
  SetBlankAnswerLabels(d);
  StoreAnswers(d, d.T_sa(base + 4), d.T_sa(base + 5));
  const std::string third = p.minus_pair ? drill::MinusPairAnswer(d) : drill::kNoThirdForm;
  return drill::CloseProblem(d, third, "");
}

// The form, "または" and the reversed form under the item.
void DrawBothForms(Drill& d, const RelationProblem& p) {
  const int base = ItemBase(p.item);
  DrawWorkedLines(d, 32, {{13, d.T_sa(base + 4)}, {15, "または"_sj}, {13, d.T_sa(base + 5)}},
                  p.column);
}

}  // namespace

Next Problem01(Drill& d) { return StartRelationProblem(d, ProblemNo(1)); }
Next Problem02(Drill& d) { return StartRelationProblem(d, ProblemNo(2)); }
Next Problem03(Drill& d) { return StartRelationProblem(d, ProblemNo(3)); }
Next Problem04(Drill& d) { return StartRelationProblem(d, ProblemNo(4)); }

void Problem01Hint(Drill& d) { DrawRelationRules(d, 16, 108); }
void Problem02Hint(Drill& d) { DrawRelationRules(d, 16, 108); }
void Problem03Hint(Drill& d) { DrawRelationRules(d, 16, 108); }
void Problem04Hint(Drill& d) { DrawRelationRules(d, 16, 108); }

void Problem01Answer(Drill& d) { DrawBothForms(d, ProblemNo(1)); }
void Problem02Answer(Drill& d) { DrawBothForms(d, ProblemNo(2)); }
void Problem03Answer(Drill& d) { DrawBothForms(d, ProblemNo(3)); }
void Problem04Answer(Drill& d) { DrawBothForms(d, ProblemNo(4)); }

}  // namespace tessup
