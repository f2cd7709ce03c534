#pragma once
// The term strings of the bracket-product problems 8 to 10.
#include "framework/state/drill.h"

namespace kobrix2 {

// For the terms i = 1 to 6, 8, 9, 10 and 12: T$(20 + i) is the signed form of T(i), "+" and
// its digits when positive, "(" + T$(i) + ")" when negative, so that it can follow "*".
// T$(22) and T$(25), the first coefficients inside the brackets, lose their "+" when
// positive and are empty when 1. After NumbersToStrings; draws no random number.
void TermsToSignedStrings(drill::Drill& d);

}  // namespace kobrix2
