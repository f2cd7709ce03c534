#pragma once
// Problems 11 to 14 add two linear expressions or take the right one from the left one.
// Each start draws two number sets (nine draws) and the letters, and shows one set:
//   set A, T(1..8) with F$(1):  ka+m and -la-n;
//   set B, T(21..28) with F$(21): kx-m and -lx+n.
// T(c+1..c+4) are the four terms, T(c+5), T(c+6) the right expression's terms as they enter
// the result (as drawn for a sum, negated for a difference), T(c+7), T(c+8) the result.
#include <string>

#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "problems/kobrix1/pair_sets.h"

namespace kobrix1 {

using drill::Next;

struct TwoExpressionProblem {
  float number;
  int set;  // 0: set A, 20: set B
  Operation operation;
  bool accepts_mk;  // TKAI1$ = the fixed extra answer "mk" (11, 12) or the empty TKAI$(1,2)
};

// The start: frame, both sets for the operation, their term strings, letters, question,
// answers; continues at the attempt loop.
Next StartTwoExpressions(drill::Drill& d, const TwoExpressionProblem& p);

// The remark "()をつけてたす。" / "()をつけてひく。" on the question's row, then on Y(32) the
// two expressions in brackets as a line and as boxes: the left expression's two boxes, the
// operator as text, the right expression's boxes on a bracket frame, with bullets where a
// difference changes their signs.
void DrawBracketedRow(drill::Drill& d, const TwoExpressionProblem& p);

// On Y(row), as a line and as boxes: the brackets removed (left terms, then the right
// terms as they enter), or the like terms together (letter terms, then numbers).
void DrawWithoutBrackets(drill::Drill& d, const TwoExpressionProblem& p, int row);
void DrawLikeTermsTogether(drill::Drill& d, const TwoExpressionProblem& p, int row);

// The result in colour 13 on Y(35).
void DrawTwoExpressionResult(drill::Drill& d, const TwoExpressionProblem& p);

}  // namespace kobrix1
