#pragma once
// What the tessup problem starts share beyond the framework's problem start (OpenProblem,
// SetProblemGrid, DrawWorkedLines, CloseProblem ...): the folds of the grid's columns, the
// blank labels of the one answer field and the instruction of the relation problems.
#include <string>

#include "framework/problem/extra_answers.h"
#include "framework/problem/problem_start.h"
#include "framework/problem/worked_line.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace tessup {

using drill::DrawAt;
using drill::DrawInstruction;
using drill::DrawWorkedLines;
using drill::Drill;
using drill::Next;
using drill::OpenProblem;
using drill::SetProblemGrid;
using drill::StoreAnswers;

// How a start lays X(32), X(33) and X(34) with SetProblemGrid: each the column before it + 320,
// or back on X(31).
using Col = drill::GridColumn;
using Columns = drill::GridColumns;
inline constexpr Columns kSpread{Col::Next, Col::Next, Col::Next};  // 64, 384, 704, 1024

// The answer field's labels: nothing shows before or after it, "答" stands at x 432.
void SetBlankAnswerLabels(Drill& d);

// The instruction of the problems that ask for a relation as an equation or inequality.
const std::string& RelationInstruction();

}  // namespace tessup
