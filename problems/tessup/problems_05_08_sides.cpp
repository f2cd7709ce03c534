// Problems 5 to 8: one relation of a fresh sides page, whose left or right side the learner
// types.
#include <optional>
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
// label, the item's column, and the grid: problems 5 and 8 lay a whole one (rows 54 px
// apart), 6 and 7 only X(31), the item's column and the row below the item.
struct SidesProblem {
  float number;
  bool relation_b;
  Side side;
  const std::string& label;
  int column;  // the index of the item's column in X()
  std::optional<Columns> grid;
};

const SidesProblem& ProblemNo(int k) {
  static const SidesProblem kProblems[] = {
      {5, false, Side::Left, "① "_sj, 31, kSpread},
      {6, false, Side::Right, "② "_sj, 32, std::nullopt},
      {7, true, Side::Left, "③ "_sj, 33, std::nullopt},
      {8, true, Side::Right, "④ "_sj, 34, Columns{Col::Next, Col::Next, Col::First}},
  };
  return kProblems[k - 5];
}

std::string ExpectedSide(Drill& d, const SidesProblem& p) {
  if (p.relation_b) return p.side == Side::Left ? LeftSideOfB(d) : d.T_sa(23);
  return p.side == Side::Left ? d.F_sa(1) : RightSideOfA(d);
}

void LayOut(Drill& d, const SidesProblem& p) {
  if (p.grid) {
    SetProblemGrid(d, 54, 288, 36, *p.grid);
    return;
  }
  d.X_a(31) = 64;
  d.X_a(p.column) = d.X_a(31);
  d.Y_a(31) = 288;
  d.Y_a(32) = d.Y_a(31) + 54;
}

Next StartSidesProblem(Drill& d, const SidesProblem& p) {
  OpenProblem(d, p.number, 448, 99);
  drill::ClearFigurePoints(d);
  BuildSidesPage(d);
  LayOut(d, p);
  const bool left = p.side == Side::Left;
  DrawInstruction(d, left ? "次の式の左辺を答えなさい。"_sj : "次の式の右辺を答えなさい。"_sj);
  DrawAt(d, d.X_a(p.column), d.Y_a(31), 15,
         p.label + (p.relation_b ? RelationB(d) : RelationA(d)) +
             (left ? "　（左辺）"_sj : "　（右辺）"_sj));
  SetBlankAnswerLabels(d);
  StoreAnswers(d, ExpectedSide(d, p), "");
  d.TKAI1_s = drill::MkAnswer(d);
  return drill::CloseProblem(d, drill::MinusPairAnswer(d), "");
}

// The expected side one row under the item, one cell right of its column.
void DrawExpectedSide(Drill& d, const SidesProblem& p) {
  DrawAt(d, d.X_a(p.column) + 16, d.Y_a(32), 13, d.TKAI_sa(1, 1));
}

}  // namespace

Next Problem05(Drill& d) { return StartSidesProblem(d, ProblemNo(5)); }
Next Problem06(Drill& d) { return StartSidesProblem(d, ProblemNo(6)); }
Next Problem07(Drill& d) { return StartSidesProblem(d, ProblemNo(7)); }
Next Problem08(Drill& d) { return StartSidesProblem(d, ProblemNo(8)); }

void Problem05Hint(Drill& d) { DrawSideNames(d); }
void Problem06Hint(Drill& d) { DrawSideNames(d); }
void Problem07Hint(Drill& d) { DrawSideNames(d); }
void Problem08Hint(Drill& d) { DrawSideNames(d); }

void Problem05Answer(Drill& d) { DrawExpectedSide(d, ProblemNo(5)); }
void Problem06Answer(Drill& d) { DrawExpectedSide(d, ProblemNo(6)); }
void Problem07Answer(Drill& d) { DrawExpectedSide(d, ProblemNo(7)); }
void Problem08Answer(Drill& d) { DrawExpectedSide(d, ProblemNo(8)); }

}  // namespace tessup
