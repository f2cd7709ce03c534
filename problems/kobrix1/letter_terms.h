#pragma once
// Problems 1 to 4 show an expression of two letter terms and a constant: k·a − b − m
// (problems 1 and 3) or a/k + b − m with a stacked fraction (problems 2 and 4). All four draw
// alike; the form of the first term decides the coefficient of the second letter.
#include <string>

#include "framework/state/drill.h"

namespace kobrix1 {

enum class FirstTerm { Product, Fraction };

// T(1) = k (2 to 7), T(2) = -1 (product) or 1 (fraction), T(3) = -m (m 2 to 7), copied to
// T(11..13); NumbersToStrings; T$(2) and T$(3) patched to a bare sign for 1 or -1 (so T$(2)
// is "-" or "+" while T$(12) keeps "-1" or "1"); then the letter pair by P (1 or 2):
// F$(1), F$(2) = "a", "b" or "x", "y". Three draws: k, m, P.
void DrawLetterTermNumbers(drill::Drill& d, FirstTerm form);

// The first term as shown: k and the letter, or the letter over k.
std::string FirstTermText(const drill::Drill& d, FirstTerm form);
// The coefficient of the first letter as shown: k, or 1 over k.
std::string FirstCoefficientText(const drill::Drill& d, FirstTerm form);
// The whole expression as shown: the first term, then the second and the constant with
// their signs.
std::string LetterTermsExpression(const drill::Drill& d, FirstTerm form);
// The instruction's head: the expression, behind two blank cells when it opens with a
// stacked fraction.
std::string InstructionHead(const drill::Drill& d, FirstTerm form);

}  // namespace kobrix1
