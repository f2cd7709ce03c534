#pragma once
// The rule panels of the first hints: text only, from the origin (XI, YI), a colour-11 title
// at (XI + 32, YI + 9) and rule lines from (XI + 48, YI + 45), 27 px apart.
#include "framework/state/drill.h"

namespace kobrix1 {

enum class TermsExample { Without, With };

// "<項>" from (16, 144): what a term is; problem 1 adds a worked example in two lines.
void DrawTermsRule(drill::Drill& d, TermsExample example);

// "<係数>" from (16, 144): what a coefficient is (problems 3 and 4).
void DrawCoefficientRule(drill::Drill& d);

// "<一次式の加減のしかた>" from (16, 108): collecting like terms and removing brackets after
// "+" or "-" (problems 5 to 14).
void DrawLinearRules(drill::Drill& d);

}  // namespace kobrix1
