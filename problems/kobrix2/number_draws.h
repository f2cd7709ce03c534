#pragma once
// The draws of different values that the generators of problems 3 to 7 make, and the rewrite
// of a coefficient -1 before a letter.
#include "framework/state/drill.h"

namespace kobrix2 {

// X(1..5) = 2, 3, 5, 7, fifth; then `count` draws (3 or 4) into T(first), T(first + 1) ...
// Draw j takes P = 1 to 4, 3, 3, 2 (the first two never reach the fifth value) and the value
// at X(P); draws 1 to 3 then move X(P + 1 ..) one place forward (II the position), so no
// value comes twice and the values left keep their order.
void DrawWithoutReplacement(drill::Drill& d, int first, int count, float fifth);

// T$(k) = "-" when T(k) is -1 (the coefficient is written as a bare minus before the
// letter); otherwise T$(k) keeps its digits. After NumbersToStrings, which rewrites T$().
void RewriteUnitCoefficient(drill::Drill& d, int k);

}  // namespace kobrix2
