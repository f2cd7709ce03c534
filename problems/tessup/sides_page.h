#pragma once
// The sides page of problems 5 to 8: two relations in random letters and signed numbers,
// one an equation and the other an inequality.
//   relation A: F$(1) X$(6) T$(1) F$(2) T$(2)       (left side a letter; shown as ① and ②)
//   relation B: T$(21) F$(21) T$(22) X$(7) T$(23)   (right side a number; shown as ③ and ④)
#include <string>

#include "framework/state/drill.h"

namespace tessup {

// Sixteen draws in a fixed order: T(1) 2..8 and T(2) 3..8, each with a sign coin; T(21),
// tens 1..5 and units 2..8, always positive; T(22) 3..8 with a coin; T(23), tens 3..7 and
// units 3..8, with a coin (units before tens); then NumbersToStrings, three different
// letters F$(1), F$(2), F$(21), "+" before a positive T$(2) and T$(22), the inequality X$(7)
// from "]", "<", ">", "[" and which relation is the equation. X$(1..5) ends as the sign list
// "]", "<", ">", "[", "=".
void BuildSidesPage(drill::Drill& d);

std::string RelationA(drill::Drill& d);
std::string RelationB(drill::Drill& d);
std::string RightSideOfA(drill::Drill& d);  // T$(1) + F$(2) + T$(2)
std::string LeftSideOfB(drill::Drill& d);   // T$(21) + F$(21) + T$(22)

}  // namespace tessup
