#pragma once
// Term strings: after NumbersToStrings has written every T(i) as plain digits, a start
// patches T$(i) over index ranges so that the pieces join into expressions: a later term
// carries its sign, a leading coefficient carries none, a coefficient 1 or -1 shows no digit
// and a vanishing term shows nothing. Each patch tests the number T(i) exactly; the loops
// count in II, as the starts do.
#include <string>

#include "framework/state/drill.h"

namespace kobrix1 {

// "+" before T$(i) for every i from..to with T(i) > 0.
void SignPrefix(drill::Drill& d, int from, int to);

// T$(i) loses its first character (the "+" of SignPrefix) when T(i) > 0.
void DropLeadingPlus(drill::Drill& d, int i);

// For i from..to: T(i) = 1 gives one_text ("+" where the term keeps its sign, "" where it
// leads), T(i) = -1 gives "-".
void UnitCoefficient(drill::Drill& d, int from, int to, const std::string& one_text);

// T(i) = 0 gives the empty string.
void ZeroTerm(drill::Drill& d, int i);

// The term strings of one number set T(c+1..c+8) of the bracket and sum problems (c = 0 or
// 20): signs before T$(c+2..c+8), none before the result's coefficient T$(c+7), no digit for
// a coefficient 1 or -1 in T$(c+1..c+7), nothing for a zero constant T$(c+8) or T$(c+2).
void MakeSetTermStrings(drill::Drill& d, int c);

}  // namespace kobrix1
