#pragma once
// What the varlum1 problem starts share beyond the framework's problem start (OpenProblem,
// SetProblemGrid with rows 36 px apart, CloseProblem ...): the letter table, its draw of two
// different letters, the question and worked-answer lines, and the instruction of problems
// 2 to 11.
#include <string>

#include "framework/problem/problem_start.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace varlum1 {

using drill::DrawAt;
using drill::DrawInstruction;
using drill::DrawQuestion;
using drill::OpenProblem;
using drill::SetAnswerSlots;
using drill::SetProblemGrid;
using drill::StoreAnswers;
using drill::Stripped;

// The rows of the question grid stand 36 px apart (Y(31..36) = 288 ... 468).
constexpr float kRowStep = 36;

// The letter table X$(1..5) = "a", "b", "x", "y", "c".
void SetLetterTable(drill::Drill& d);

// Two different letters from the table (written anew first): first_pick 1..3 picks the
// first letter, entries first_pick..3 move one place down to close the gap (so "y" comes to
// stand third), second_pick 1..3 picks the second; the two are swapped when the first's code
// is the greater, so they stand in alphabetical order. "c" is never drawn. The picks are
// the drill-state members the caller names (P, B ...); both may be the same member.
void DrawTwoLetters(drill::Drill& d, float& first_pick, float& second_pick, std::string& first,
                    std::string& second);

// The worked answer at (X(31) + 16, Y(33)), two rows below the question, in colour 13.
void DrawWorkedAnswer(drill::Drill& d, const std::string& text);

// The instruction of problems 2 to 11: "次の式を文字式の表し方にしたがって書きなさい。"
const std::string& NotationInstruction();

}  // namespace varlum1
