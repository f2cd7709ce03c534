#pragma once
// The two first hints of tessup: the relation rules (problems 1 to 4 and 9 to 15) and the
// names of the sides (problems 5 to 8). Text only, nothing cleared.
#include "framework/state/drill.h"

namespace tessup {

// "<関係を表す式>" and six rules about a and b, whatever letters the problem uses: rules 1 to
// 3 at x XI + 48, rules 4 to 6 at x XI + 480, on the rows YI + 45, + 72 and + 99. Sets the
// origin (XI, YI) = (xi, yi) first.
void DrawRelationRules(drill::Drill& d, float xi, float yi);

// "<左辺、右辺、両辺>" and what the left side, the right side and both sides are, from the
// origin (XI, YI) = (16, 108).
void DrawSideNames(drill::Drill& d);

}  // namespace tessup
