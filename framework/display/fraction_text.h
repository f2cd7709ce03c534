#pragma once
// The texts of a fraction in the expression notation: a numerator and a denominator stacked
// between two "ﾀ" markers, and the display text of a value reduced to lowest terms.
#include <string>

namespace drill {
struct Drill;

// "ﾀ" + numerator + "/" + denominator + "ﾀ": the parts as they are, signs, sums and empty
// parts included (the notation draws the numerator over the denominator).
std::string StackedFraction(const std::string& numerator, const std::string& denominator);

// numerator/denominator through ReduceFraction (DS and DB set first; every member it writes
// keeps what it wrote, A3_s and TKAI1_s among them): its display text A2_s ("-ﾀ2/3ﾀ", "4").
std::string ReducedFractionText(Drill& d, float numerator, float denominator);

}  // namespace drill
