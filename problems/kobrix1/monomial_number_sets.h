#pragma once
// The number generators of problems 15 to 20. Every start of a group runs its whole
// generator, which fills all sets of the group, and shows one of them.
#include "framework/state/drill.h"

namespace kobrix1 {

// Problems 15 to 18, one set each, the set of problem 15 + s / 10 in T(s + 1) .. T(s + 3):
//   set 1  (15): T(1), T(2) from 2 to 7, T(3) = T(1) * T(2);
//   set 2  (16): T(11), T(12) two different values of 2, 3, 4, 5, T(13) = T(11) * T(12);
//   set 3  (17): T(21) from 2 to 7, T(22) from -7 to -2, T(23) = T(21) * T(22);
//   set 4  (18): T(31), T(32) as set 2, then both negated; T(33) the positive product.
// T$() holds their texts, T$(22) in brackets ("(-6)"), T$(35) = "(" + T$(32) + ")" (T$(32)
// itself stays bare). F$(1) = F$(21) is one of "a", "x" and F$(11) = F$(31) the other; every
// other F$() entry is "0".
void MakeNumberSets15To18(drill::Drill& d);

// Problems 19 and 20, one set each from T(1) (19) and T(21) (20): p and q two different
// values of 2, 3, 5, 7, r from 2 to 4, then q * r and p * r (negated in set 2). X$(1), X$(2)
// are the stacked fractions q/p and p/q of set 1, X$(3), X$(4) those of set 2 with a minus
// sign in front. F$(1) and F$(21) are "a" and "x" in either order.
void MakeNumberSets19To20(drill::Drill& d);

// Two different values of a list of four: X(1..4) = list; T(first) takes a drawn entry, the
// entries behind it close the gap, and T(second) takes a drawn entry of the three left.
void DrawTwoOfFour(drill::Drill& d, const float (&list)[4], int first, int second);

}  // namespace kobrix1
