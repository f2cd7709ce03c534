#pragma once
// The rule panel of problems 15 to 20: multiplying and dividing a letter expression by a
// number, and in 19 and 20 the rule for dividing by a fraction.
#include "framework/state/drill.h"

namespace kobrix1 {

enum class ReciprocalRule { Without, With };

// Heading and rules ① ② from the panel origin (16, 108); with the reciprocal rule a fourth
// line below them. Clears nothing: the band above the question is empty when a hint runs.
void DrawProductRules(drill::Drill& d, ReciprocalRule reciprocal);

}  // namespace kobrix1
