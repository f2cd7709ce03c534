#pragma once
// The draws that twin problems share: both starts of a pair make the same draws in the same
// order and each shows its own item of them. Each generator ends with NumbersToStrings and
// the letter choice; a value drawn only for the twin is shown nowhere.
#include "framework/state/drill.h"

namespace tessup {

// Problems 9 and 10: T(1) 2..8 (the height difference), T(21) 300..700 in hundreds (the sum
// handed over), T(22) 30..70 in tens (the pencil's price).
void DrawHeightsAndChange(drill::Drill& d);

// Problems 11 and 12: T(1) 3..7 (pencils), T(2) 30..70 in tens (the pen case), T(21) 8..12
// (the bound of the product), T(22) 30..70 in tens.
void DrawPenCaseAndProduct(drill::Drill& d);

// Problems 13 and 14: T(1) 1..3 (the box), T(2) 2..4 (one item), T(3) 20..28 (the limit),
// T(21) 8..12 (the bound of the product), T(22) 30..70 in tens.
void DrawBoxAndProduct(drill::Drill& d);

}  // namespace tessup
