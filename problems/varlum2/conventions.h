#pragma once
// What the varlum2 problem starts share beyond the framework's problem start (OpenProblem,
// SetProblemGrid, CloseProblem ...): lines placed on the question grid, the draw of two
// different letters from a table, and the end of the problems 1 to 6 that ask for a
// described quantity as an expression.
#include <string>
#include <string_view>

#include "framework/problem/problem_start.h"
#include "framework/problem/worked_line.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace varlum2 {

using drill::DrawAt;
using drill::DrawInstruction;
using drill::DrawWorkedLine;
using drill::Drill;
using drill::Next;
using drill::OpenProblem;
using drill::SetAnswerSlots;
using drill::SetProblemGrid;
using drill::StoreAnswers;

// A line at (X(31) + dx, Y(row)), for the lines that stand off the worked lines' place
// (DrawWorkedLine, X(31) + 16): hints 16 px left of the question, the substitution sentence.
void DrawRow(Drill& d, float dx, int row, float colour, const std::string& text);

// Two different letters from the table written anew into X$(1..n), n the length of letters:
// first_pick = INT(r*choices + 1) picks the first among X$(1..choices), the entries behind it
// move one place down to close the gap (through X$(n - 1)), and second_pick =
// INT(r*(choices - 1) + 1) picks the second among those that now stand first. The picks are the
// drill-state members the caller names (P, B); both may be the same member.
void PickTwoLetters(Drill& d, std::string_view letters, float choices, float& first_pick,
                    float& second_pick, std::string& first, std::string& second);

// The question and answers of problems 1 to 6, which ask for a described quantity as an
// expression with its unit behind the answer field.
struct Described {
  float question_y;         // the question's row in the frame: 108 (problem 4: 126)
  std::string question;
  std::string unit;         // TANI$(1)
  std::string expected;     // TKAI$(1,1), so SKAI$
  std::string alternative;  // TKAI$(1,2), so TKAI1$
  std::string third = "";   // TKAI2$
  std::string label = "  ";  // TANI$(0)
  bool xq_too = false;      // TKAI1$ = the fixed extra answer "xq" (problem 3)
};

// The instruction "次の数量を表す式を書きなさい。", the question at (64, question_y), one
// answer field with the unit and the answers; then the hand-over, with no guidance.
Next FinishDescribed(Drill& d, const Described& p);

}  // namespace varlum2
