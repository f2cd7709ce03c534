#pragma once
// Numbers and text: STR4$/STR8$, VAL, INT and the other numeric helpers of the drills.
#include <cstdint>
#include <string>
#include <string_view>

namespace scr {

// " 7", " 0", "-12"; a non-integer with at most 7 significant digits and no trailing
// zeros (" 0.35", "-2.5"). STR8_s the same with 16 digits (for values held in double).
// A blank stands where a non-negative number has no "-"; -0 gives " 0". Magnitudes from 1E-4
// up to (not including) 1E+7 (1E+16 for STR8_s), after rounding to those digits, are plain
// decimals; the rest take the exponent form with a signed exponent of at least two digits:
// " 1E+09", " 2.5E-07", " 1.234568E+07". An infinity gives " INF"/"-INF", a NaN " NaN".
// A float handed to STR8_s shows its binary value: 0.1f gives " 0.1000000014901161".
std::string STR4_s(float v);
std::string STR8_s(double v);
// The number that the text starts with; 0 when there is none. Never fails. Leading half-width
// blanks are skipped, then one "+" or "-", then digits with at most one point (".5" and "5."
// both read), then an exponent only when "E" or "e" comes with digits: "1e2" is 100, "2e" and
// "2ex" are 2. Nothing else is read: no blanks inside, no "&H", "inf" or "0x" forms. A value
// beyond the float range gives the largest float (with its sign), one below it 0; -0 gives 0.
float VAL(std::string_view s);
// Largest whole number not above v.
float INT(float v);
// A single as a 32-bit signed integer, rounded to the nearest whole number (halves away from
// zero): a NaN or a value outside -2147483648..2147483647 is a RuntimeError, never a wrapped
// or undefined result.
int32_t ToInt32(float v);
float POWER(float base, float exponent);  // checked: a NaN or infinite result is a RuntimeError
float ATN(float v);  // checked the same way, like the three below
float SQR(float v);  // square root: a negative v is a RuntimeError
float SIN(float radians);
float COS(float radians);

}  // namespace scr
