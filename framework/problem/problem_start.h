#pragma once
// The shape every problem start of the five programs shares: OpenProblem, a middle of its
// own (draws, NumbersToStrings, letters, SetProblemGrid, texts, answer slots), then
// CloseProblem, which stores the third accepted form and hands over to the attempt loop. Also
// the small helpers for the texts and answer slots that every start writes the same way.
#include <string>

#include "framework/state/drill.h"
#include "framework/state/entry.h"

namespace drill {

// IM = k, CCC1 = 7, clears the work area, draws the number badge and the question frame from
// (48, 63) to (wx2, wy2), and empties TANI$(1..5), KKAI$(1..5) and TKAI$(1..5, 1).
// TKAI$(k, 2), TKAI2$ and TANI$(0) are left for the start to set.
void OpenProblem(Drill& d, float k, float wx2, float wy2);

// G(1..10, 1..2) = 0: the point table of the figure routines, which starts of several
// programs clear though none of them plots.
void ClearFigurePoints(Drill& d);

// Where X(32), X(33) and X(34) stand: each the column before it + 320, or folded back onto
// X(31) (a question laid out in two columns, say, folds X(33) back: 64, 384, 64, 384).
enum class GridColumn { Next, First };
struct GridColumns {
  GridColumn x32 = GridColumn::Next, x33 = GridColumn::Next, x34 = GridColumn::Next;
};

// Columns X(31) = 64 and X(32..34) as columns says (by default 64, 384, 704, 1024); rows
// Y(31..last_row) from first_row, row_step apart.
void SetProblemGrid(Drill& d, float row_step, float first_row = 288, int last_row = 36,
                    GridColumns columns = {});

// TKAI2$ = third, the third accepted form (kNoThirdForm where the problem has none): every
// start names it, so none can keep what an earlier problem or ReduceFraction left there.
// Then joins TKAI$(1..5, 1) into SKAI$, draws the guidance at (KAIX - 48, KAIY - 40) in
// colour 11 (an empty one draws nothing), KAI = 0; the start returns what this returns: the
// attempt loop. TKAI1$ stays as the start set it.
Next CloseProblem(Drill& d, const std::string& third, const std::string& guidance);

// The third form of a problem that accepts none: an empty accepted answer matches nothing.
inline constexpr char kNoThirdForm[] = "";

// One line of text through the expression renderer: X, Y, CCC1 and AA$ set, DrawExpression.
void DrawAt(Drill& d, float x, float y, float colour, const std::string& text);

// The instruction at (64, 72) in colour 15.
void DrawInstruction(Drill& d, const std::string& text);

// The question line at (X(31), Y(31)) in colour 15.
void DrawQuestion(Drill& d, const std::string& text);

// One answer field: KOTAE_SU = KOTAE_SU1 = 1, TANI$(0) = label, TANI$(1) = after,
// TANI$(2) = after_second, TANI$(3) = TANI$(4) = " 　".
void SetAnswerSlots(Drill& d, const std::string& label, const std::string& after,
                    const std::string& after_second);

// TKAI$(1,1) = expected, TKAI$(1,2) = alternative, each in typed form (through StripMarkup,
// which leaves text without markers as it is); TKAI1$ = TKAI$(1,2).
void StoreAnswers(Drill& d, const std::string& expected, const std::string& alternative);

// text through StripMarkup (in and out through A$).
std::string Stripped(Drill& d, const std::string& text);

}  // namespace drill
