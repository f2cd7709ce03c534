#pragma once
// The shape every varlum1 problem start shares: OpenProblem, a middle of its own (draws,
// NumbersToStrings, letters, SetProblemGrid, texts, answer slots), then CloseProblem, which
// hands over to the attempt loop. Also the letter table, its draw of two different letters,
// and small helpers for the texts and answer slots that every start writes the same way.
#include <string>

#include "framework/shell/drill.h"
#include "framework/shell/entry.h"

namespace varlum1 {

// IM = k, CCC1 = 7, clears the work area, draws the number badge and the question frame from
// (48, 63) to (wx2, wy2), and empties TANI$(1..5), KKAI$(1..5) and TKAI$(1..5, 1).
// TKAI$(k, 2) and TANI$(0) are left for the start to set.
void OpenProblem(drill::Drill& d, float k, float wx2, float wy2);

// Columns X(31..34) = 64, 384, 704, 1024; rows Y(31..36) = 288, 324 ... 468.
void SetProblemGrid(drill::Drill& d);

// Empties TKAI2$, joins TKAI$(1..5, 1) into SKAI$, draws the guidance at (KAIX - 48, KAIY - 40)
// in colour 11 (an empty one draws nothing), KAI = 0; the start returns what this returns:
// the attempt loop.
drill::Next CloseProblem(drill::Drill& d, const std::string& guidance);

// The letter table X$(1..5) = "a", "b", "x", "y", "c".
void SetLetterTable(drill::Drill& d);

// Two different letters from the table (written anew first): first_pick 1..3 picks the
// first letter, entries first_pick..3 move one place down to close the gap (so "y" comes to
// stand third), second_pick 1..3 picks the second; the two are swapped when the first's code
// is the greater, so they stand in alphabetical order. "c" is never drawn. The picks are
// the drill-state members the caller names (P, B ...); both may be the same member.
void DrawTwoLetters(drill::Drill& d, float& first_pick, float& second_pick, std::string& first,
                    std::string& second);

// One line of text through the expression renderer: X, Y, CCC1 and AA$ set, DrawExpression.
void DrawAt(drill::Drill& d, float x, float y, float colour, const std::string& text);

// The instruction at (64, 72) in colour 15.
void DrawInstruction(drill::Drill& d, const std::string& text);
// The question line at (X(31), Y(31)) in colour 15.
void DrawQuestion(drill::Drill& d, const std::string& text);
// The worked answer at (X(31) + 16, Y(33)), two rows below the question, in colour 13.
void DrawWorkedAnswer(drill::Drill& d, const std::string& text);

// The instruction of problems 2 to 11: "次の式を文字式の表し方にしたがって書きなさい。"
const std::string& NotationInstruction();

// One answer field: KOTAE_SU = KOTAE_SU1 = 1, TANI$(0) = label, TANI$(1) = after,
// TANI$(2) = after_second, TANI$(3) = TANI$(4) = " 　".
void SetAnswerSlots(drill::Drill& d, const std::string& label, const std::string& after,
                    const std::string& after_second);

// TKAI$(1,1) = expected, TKAI$(1,2) = alternative, each in typed form (through StripMarkup,
// which leaves text without markers as it is); TKAI1$ = TKAI$(1,2).
void StoreAnswers(drill::Drill& d, const std::string& expected, const std::string& alternative);

// text through StripMarkup (in and out through A$).
std::string Stripped(drill::Drill& d, const std::string& text);

}  // namespace varlum1
