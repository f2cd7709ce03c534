#pragma once
// What the tessup problem starts share beyond the framework's problem start (OpenProblem,
// CloseProblem ...): the layout grid with columns that may fold back onto the first, the
// blank labels of the one answer field, and the lines the hooks draw below the question.
#include <initializer_list>
#include <string>

#include "framework/problem/extra_answers.h"
#include "framework/problem/problem_start.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace tessup {

using drill::Drill;
using drill::DrawAt;
using drill::DrawInstruction;
using drill::Next;
using drill::OpenProblem;
using drill::StoreAnswers;

// How a start lays X(32), X(33) and X(34): each the column before it + 320, or back on X(31).
enum class Col { Next, First };
struct Columns {
  Col x32, x33, x34;
};
inline constexpr Columns kSpread{Col::Next, Col::Next, Col::Next};  // 64, 384, 704, 1024

// X(31) = 64 and the three further columns as given; Y(31) = 288 and the rows below it,
// row_step apart, up to Y(last_row).
void LayOutGrid(Drill& d, Columns columns, float row_step, int last_row);

// The answer field's labels: nothing shows before or after it, "答" stands at x 432.
void SetBlankAnswerLabels(Drill& d);

// The instruction of the problems that ask for a relation as an equation or inequality.
const std::string& RelationInstruction();

// A hook's lines under the question: line i at (x, Y(first_row + i)) in its colour.
struct HookLine {
  float colour;
  std::string text;
};
void DrawHookLines(Drill& d, float x, int first_row, std::initializer_list<HookLine> lines);

}  // namespace tessup
