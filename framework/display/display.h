#pragma once
// Expression display: notation, glyph tables, plain text, roots, fractions, label boxes,
// fraction reduction and sums. Every routine takes its inputs from and leaves its results in
// members of the drill state (see each routine's comment in its own file).
namespace drill {
struct Drill;

void StripMarkup(Drill& d);       // A_s -> A_s without layout markers
void ToFullWidth(Drill& d);       // B_s (one typed character) -> its display character
void RemoveSpaces(Drill& d);      // A_s without half-width blanks
void StripEndMarks(Drill& d);     // A_s without end marks (byte 0xDD); overwrites TA
void StripCaret(Drill& d);        // A_s without "^"
void DrawPlainText(Drill& d);     // A_s at (X, Y) in CCC1; leaves XT
void DrawTallRootSign(Drill& d);
void DrawRootBar(Drill& d);
void DrawRootBarNext(Drill& d);
void DrawBigRootBar(Drill& d);
// An end mark after the fraction part being typed (FF 1 numerator, 3 denominator), and
// NROOT 0. No drill calls it yet.
void CloseRootInFractionPart(Drill& d);
void DrawExpression(Drill& d);    // AA_s at (X, Y) in CCC1; leaves X behind it, AA_s empty
void DrawFraction(Drill& d);      // A_s "num/den" stacked at (X, Y); leaves XT
void DrawRootBarsInPart(Drill& d);
void DrawLabelBox(Drill& d);
void DrawLabelHexBox(Drill& d);
void DrawLabelOval(Drill& d);     // no drill calls it yet; it takes what DrawLabelBox takes
void MeasureExprWidth(Drill& d);
void ReduceFraction(Drill& d);    // DS/DB -> reduced, A2_s, A3_s, TKAI1_s, TKAI2_s ...
void GcdLcm(Drill& d);
// DSM1/DBM1 + DSM2/DBM2 over their least common denominator. No drill calls it yet; a
// caller sets the four members and reads the sum's texts (see fraction_sum.cpp).
void AddFractions(Drill& d);

}  // namespace drill
