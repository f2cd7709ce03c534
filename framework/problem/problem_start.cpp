/*
 * Implements the shared problem start: OpenProblem resets the frame and the per-problem answer
 * members, the helpers write text and answer slots, and CloseProblem records the accepted forms
 * and hands control to AttemptLoop. All text goes through DrawAt, so X, Y, CCC1 and AA$ hold the
 * last line drawn.
 */
#include "framework/problem/problem_start.h"

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/shell/shell.h"
#include "screen/cp932.h"

namespace drill {

void OpenProblem(Drill& d, float k, float wx2, float wy2) {
  d.IM = k;
  d.CCC1 = 7;
  ClearWorkArea(d);
  d.WX1 = 48;
  d.WY1 = 63;
  d.WX2 = wx2;
  d.WY2 = wy2;
  DrawProblemNumber(d);
  for (int i = 1; i <= 5; ++i) {
    d.TANI_sa(i).clear();
    d.KKAI_sa(i).clear();
    d.TKAI_sa(i, 1).clear();
  }
}

void ClearFigurePoints(Drill& d) {
  for (int i = 1; i <= 10; ++i) d.G_a(i, 1) = d.G_a(i, 2) = 0;
}

void SetProblemGrid(Drill& d, float row_step, float first_row, int last_row, GridColumns columns) {
  d.X_a(31) = 64;
  const GridColumn rules[] = {columns.x32, columns.x33, columns.x34};
  // A folded column restarts at X(31), and the next Next column counts on from there.
  for (int i = 32; i <= 34; ++i)
    d.X_a(i) = rules[i - 32] == GridColumn::Next ? d.X_a(i - 1) + 320 : d.X_a(31);
  d.Y_a(31) = first_row;
  // A row_step of 36 from 288 gives Y(31..36) = 288, 324, 360, 396, 432, 468.
  for (int i = 32; i <= last_row; ++i) d.Y_a(i) = d.Y_a(i - 1) + row_step;
}

Next CloseProblem(Drill& d, const std::string& third, const std::string& guidance) {
  d.TKAI2_s = third;
  // Rows that OpenProblem emptied and the start left unset add nothing to SKAI$.
  d.SKAI_s = d.TKAI_sa(1, 1) + d.TKAI_sa(2, 1) + d.TKAI_sa(3, 1) + d.TKAI_sa(4, 1) + d.TKAI_sa(5, 1);
  DrawAt(d, d.KAIX - 48, d.KAIY - 40, 11, guidance);
  d.KAI = 0;
  return Goto(AttemptLoop);
}

void DrawAt(Drill& d, float x, float y, float colour, const std::string& text) {
  d.X = x;
  d.Y = y;
  d.CCC1 = colour;
  d.AA_s = text;
  DrawExpression(d);
}

void DrawInstruction(Drill& d, const std::string& text) { DrawAt(d, 64, 72, 15, text); }

void DrawQuestion(Drill& d, const std::string& text) { DrawAt(d, d.X_a(31), d.Y_a(31), 15, text); }

void SetAnswerSlots(Drill& d, const std::string& label, const std::string& after,
                    const std::string& after_second) {
  d.KOTAE_SU = 1;
  d.KOTAE_SU1 = d.KOTAE_SU;
  d.TANI_sa(0) = label;
  d.TANI_sa(1) = after;
  d.TANI_sa(2) = after_second;
  d.TANI_sa(3) = " 　"_sj;
  d.TANI_sa(4) = " 　"_sj;
}

void StoreAnswers(Drill& d, const std::string& expected, const std::string& alternative) {
  d.TKAI_sa(1, 1) = Stripped(d, expected);
  d.TKAI_sa(1, 2) = Stripped(d, alternative);
  // TKAI1$ copies the stripped alternative, so it matches TKAI$(1,2) exactly.
  d.TKAI1_s = d.TKAI_sa(1, 2);
}

std::string Stripped(Drill& d, const std::string& text) {
  d.A_s = text;
  // StripMarkup works on A$ in place, so A$ still holds the stripped text after this returns.
  StripMarkup(d);
  return d.A_s;
}

}  // namespace drill
