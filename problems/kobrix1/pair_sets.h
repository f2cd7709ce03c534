#pragma once
// The number sets of problems 9 to 14: two linear expressions in one letter, the left one
// k·x + (its constant) and the right one -l·x + (its constant), and the result of putting the
// right one to the left one. T(c+1) = k, T(c+2) the left constant, T(c+3) = -l, T(c+4) the
// right constant; T(c+5), T(c+6) the right expression's terms as they enter the result (as
// drawn when it is added, negated when it is taken away); T(c+7), T(c+8) the result's
// coefficient and constant. Every draw is a whole number from 2 to 10; l is raised by 1 when
// drawn equal to k, so the letter terms never cancel, while nothing keeps the constants apart.
#include "framework/state/drill.h"

namespace kobrix1 {

enum class Operation { Sum, Difference };

struct PairSetShape {
  float left_constant_sign;  // 0: the left expression has no constant (no draw), else +1 or -1
  float right_constant_sign;
  Operation operation;
};

// "+" for a sum, "-" for a difference.
const char* SignOf(Operation operation);

// Draws k, the left constant (when it has one), l and the right constant, in this order.
void DrawPairSet(drill::Drill& d, int c, const PairSetShape& shape);

}  // namespace kobrix1
