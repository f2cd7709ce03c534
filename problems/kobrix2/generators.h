#pragma once
// The number generators of the twin problems: each start of either twin runs its pair's
// generator whole (both number sets and the letters), so twins never pass numbers on.
// Set 1 stands in T(1..), F$(1); set 2 in T(21..), F$(21).
#include "framework/state/drill.h"

namespace kobrix2 {

// Problems 1 and 2, seven draws: m, p, q from 2 to 9 (T(1..3)); T(4) = mp, T(5) = mq. Set 2:
// T(21) -9 to -2, T(22) 2 to 10, T(23) -9 to -2; T(24) = T(21)T(22), T(25) = T(21)T(23).
void GenerateNumbers12(drill::Drill& d);

// Problems 3 and 4, nine draws. Each set: four different values of 2, 3, 5, 7, 1 in
// T(1..4) (T(21..24)), the third negated (in set 2 the first too), and the bracket and
// result T(5) = T3 T2, T(6) = T2 T4, T(7) = T1 T3, T(8) = T1 T4. X$(1) = T1/T2 and X$(2) =
// T21/T22 as stacked fractions (X$(2) with its "-"); T$(3) and T$(23) rewritten for -1.
void GenerateNumbers34(drill::Drill& d);

// Problems 5 and 6, eight draws. Set 1: three different values in T(1..3), T(3) negated;
// T(4) = T1 T2, T(5) = T1 T3, T(6) = -T(5). Set 2 as in GenerateNumbers34 with only T(23)
// negated; X$(2) = T22/T21 and X$(3) = T21/T22; T$(23) rewritten for -1 (T$(3) keeps "-1").
void GenerateNumbers56(drill::Drill& d);

}  // namespace kobrix2
