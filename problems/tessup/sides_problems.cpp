// Problems 5 to 8: one relation of a fresh sides page, whose left or right side the learner
// types.
#include <string>

#include "problems/tessup/conventions.h"
#include "problems/tessup/problems.h"
#include "problems/tessup/rule_panels.h"
#include "problems/tessup/sides_page.h"
#include "screen/cp932.h"

namespace tessup {
namespace {

enum class Side { Left, Right };

// What the starts do differently: the relation shown (A or B) and the side asked, the item's
// label, and the item's column: a full grid in problem 5, only the column and the row below
// the item where the others lay no more.
struct SidesProblem {
  float number;
  bool relation_b;
  Side side;
  const std::string& label;
  int column;  // the index of the item's column in X()
  bool full_grid;
};

const SidesProblem& ProblemNo(int k) {
  static const SidesProblem kProblems[] = {
      {5, false, Side::Left, "① "_sj, 31, true},
  };
  return kProblems[k - 5];
}

std::string ExpectedSide(Drill& d, const SidesProblem& p) {
  if (p.relation_b) return p.side == Side::Left ? LeftSideOfB(d) : d.T_sa(23);
  return p.side == Side::Left ? d.F_sa(1) : RightSideOfA(d);
}

void LayOut(Drill& d, const SidesProblem& p) {
  if (p.full_grid) {
    LayOutGrid(d, kSpread, 54, 36);
    return;
  }
  d.X_a(31) = 64;
  d.X_a(p.column) = d.X_a(31);
  d.Y_a(31) = 288;
  d.Y_a(32) = d.Y_a(31) + 54;
}

Next StartSidesProblem(Drill& d, const SidesProblem& p) {
  OpenProblem(d, p.number, 448, 99);
  BuildSidesPage(d);
  LayOut(d, p);
  const bool left = p.side == Side::Left;
  DrawInstruction(d, left ? "次の式の左辺を答えなさい。"_sj : "次の式の右辺を答えなさい。"_sj);
  DrawAt(d, d.X_a(p.column), d.Y_a(31), 15,
         p.label + (p.relation_b ? RelationB(d) : RelationA(d)) +
             (left ? "　（左辺）"_sj : "　（右辺）"_sj));
  SetBlankAnswerLabels(d);
  StoreAnswers(d, ExpectedSide(d, p), "");
  d.TKAI1_s = "mk" + d.TKAI_sa(1, 2);
  return CloseTessupProblem(d, MinusPairTemplate(d));
}

// The expected side one row under the item, one cell right of its column.
void DrawExpectedSide(Drill& d, const SidesProblem& p) {
  DrawAt(d, d.X_a(p.column) + 16, d.Y_a(32), 13, d.TKAI_sa(1, 1));
}

}  // namespace

Next Problem05(Drill& d) { return StartSidesProblem(d, ProblemNo(5)); }

void Problem05Hint(Drill& d) { DrawSideNames(d); }

void Problem05Step(Drill&) {}

void Problem05Answer(Drill& d) { DrawExpectedSide(d, ProblemNo(5)); }

}  // namespace tessup
