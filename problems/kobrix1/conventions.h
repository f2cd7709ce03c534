#pragma once
// What the kobrix1 problem starts share beyond the framework's problem start: the opening
// (the framework's OpenProblem, then the point table G(1..10, 1..2) zeroed), the expected
// answer stored with the fixed extra answer "mk", and the question, step and result lines on
// the grid. Every kobrix1 start closes with the minus pair as its third form.
#include <string>

#include "framework/problem/extra_answers.h"
#include "framework/problem/problem_start.h"
#include "framework/problem/worked_line.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace kobrix1 {

using drill::DrawAt;
using drill::DrawInstruction;
using drill::DrawQuestion;
using drill::DrawWorkedLine;
using drill::Drill;
using drill::Next;
using drill::SetAnswerSlots;
using drill::SetProblemGrid;
using drill::Stripped;

// The question frame of most problems: (48, 59) to (448, 103).
constexpr float kFrameRight = 448;
constexpr float kFrameBottom = 99;

// IM = k, the frame to (wx2, wy2 + 4) with the number badge, the answer settings of an
// earlier problem cleared (as OpenProblem does), then G(1..10, 1..2) = 0.
void OpenKobrix1Problem(Drill& d, float k, float wx2, float wy2);

// TKAI$(1,1) = expected, TKAI$(1,2) = "", TKAI1$ = the fixed extra answer "mk".
void StoreAnswerWithMk(Drill& d, const std::string& expected);

// The step in colour 15 on Y(32), the result in colour 13 on Y(33).
void DrawStepOnRow32(Drill& d, const std::string& text);
void DrawResultOnRow33(Drill& d, const std::string& text);

// The instruction of the problems that simplify an expression: "次の式を簡単にしなさい。"
const std::string& SimplifyInstruction();
// Their guidance: "2x+3 のように文字の項を先に入力"
const std::string& LetterTermFirstGuidance();

}  // namespace kobrix1
