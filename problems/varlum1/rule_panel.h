#pragma once
// The notation rules for letter expressions: the first hint of problems 2 to 15.
#include "framework/state/drill.h"

namespace varlum1 {

enum class RuleSeven { Without, With };

// The panel "<文字式の表し方>": the heading and rules ① to ③ in the left column from the
// origin (XI, YI) = (16, 108), rules ④ to ⑥ (and ⑦ on brackets, problems 6 to 15) in the
// right column from (480, 18). Text only: no frame, nothing cleared. Leaves XI, YI at the
// right column's origin.
void DrawNotationRules(drill::Drill& d, RuleSeven seventh);

}  // namespace varlum1
