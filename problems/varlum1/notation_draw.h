#pragma once
// Problems 12 to 15 write an expression of letter notation out again with "*" and "/". Their
// starts share one draw of numbers and letters, each showing its own set of the drawn values,
// and one shape: frame, the draw, the question, the one accepted answer, the attempt loop.
#include <string>

#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace varlum1 {

using drill::Next;

// Draws the sets of all four problems, each value in its range, in this order: T(1), PP1,
// T(11), T(21), T(31), T(32); makes the number strings; then F$(1..5) by PP1, the bracket
// letters T$(12) "a" and T$(13), the numerator T$(22), and the ordered letter pair T$(33),
// T$(34). Runs in full whichever of the four problems starts.
void NotationDraw(drill::Drill& d);

// What one of problems 12 to 15 shows of the draw.
struct NotationProblem {
  float number;
  // The question behind the item label "① " (display form, may hold a stacked fraction).
  std::string (*question)(drill::Drill& d);
  // The one accepted answer in typed form; the worked answer is "=" and this text.
  std::string (*answer)(drill::Drill& d);
  // Problem 12 keeps the set's rule for the labels of later answer parts; the others leave
  // them empty (one answer part either way, so they are never drawn).
  bool later_part_labels;
};

// Start entry of problems 12 to 15; continues at the attempt loop.
Next StartNotationProblem(drill::Drill& d, const NotationProblem& p);

// Answer hook of problems 12 to 15: "=" and the answer at (X(31) + 16, Y(33)) in colour 13.
void DrawNotationAnswer(drill::Drill& d, const NotationProblem& p);

}  // namespace varlum1
