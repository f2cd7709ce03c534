#pragma once
// What problems 8 to 10 share: m(pa + q) + n(ra + s) with the signs their draws give. Term i
// of the numbers: T(1) m, T(2) p, T(3) q, T(4) n, T(5) r, T(6) s.
#include "framework/state/drill.h"

namespace kobrix2 {

// The six draws of problems 9 and 10, in their order: p 2 to 10, q 1 to 9, r 2 to 10, s 1 to
// 9, m 2 to 4, n 3 to 5; then q, n and r change sign: m(pa-q)-n(-ra+s).
void DrawBracketDifference(drill::Drill& d);

// The products T(7) = mp, T(8) = mq, T(10) = ns, T(9) = nr, and the result T(11) = T(first) +
// T(9), T(12) = T(first + 1) + T(10): first 7 adds the first product as it stands, first 2
// the first product divided by m (problem 10). Then NumbersToStrings, TermsToSignedStrings
// and the letter choice.
void MultiplyOutBrackets(drill::Drill& d, int first);

// The worked answer of problems 8 to 10: the four products ("式を簡単にする" beside them),
// the letter terms first, then "=" + TKAI1$ as the result. The letter coefficient of the
// first product is T$(coefficient), its constant T$(constant); the second product's are
// T$(29) and T$(second_constant).
void DrawCollectedTerms(drill::Drill& d, int coefficient, int constant, int second_constant);

}  // namespace kobrix2
