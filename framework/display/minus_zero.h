#pragma once
// Arithmetic on floats gives a negative zero where the drill's numbers have none (0 * -1,
// -0 + -0). STR4$ writes it as " 0", but wherever C++ writes the number (a trace line, to_chars)
// it reads "-0", and std::signbit takes it for negative: a member is never left holding one.

namespace drill {

// v, with a negative zero made zero.
inline float WithoutMinusZero(float v) { return v == 0 ? 0.0f : v; }

}  // namespace drill
