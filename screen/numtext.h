#pragma once
// Numbers and text: STR4$/STR8$, VAL, INT and the other numeric helpers of the drills.
#include <string>
#include <string_view>

namespace scr {

// " 7", " 0", "-12"; a non-integer with at most 7 significant digits and no trailing
// zeros (" 0.35", "-2.5"). STR8_s the same with 16 digits (for values held in double).
std::string STR4_s(float v);
std::string STR8_s(double v);
// The number that the text starts with (leading blanks skipped); 0 when there is none.
float VAL(std::string_view s);
// Largest whole number not above v.
float INT(float v);
float POWER(float base, float exponent);  // checked: a NaN or infinite result is a RuntimeError
float ATN(float v);

}  // namespace scr
