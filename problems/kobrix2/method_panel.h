#pragma once
// The first hint of every kobrix2 problem: the rules for multiplying and dividing a letter
// expression by a number.
#include "framework/state/drill.h"

namespace kobrix2 {

// XI = 16, YI = 108; the framework's head (heading and rules ① ②), then rule ③ on brackets
// at (64, 207) in colour 13 and the formula "m(a+b)=ma+mb" at (128, 234) in colour 11. Text
// only: nothing cleared.
void DrawMethodPanel(drill::Drill& d);

}  // namespace kobrix2
