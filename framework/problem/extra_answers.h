#pragma once
// The fixed extra answers that problems of several programs accept beside the forms of their
// own question. They have nothing to do with the question asked, and they are kept on
// purpose: which problem accepts which is the programs' choice (the README lists them), but
// each text is built here alone. A start stores one in TKAI1$ or passes it to CloseProblem
// as the third form.
#include <string>

#include "framework/state/drill.h"

namespace drill {

// "mk" + TKAI$(1,2): plain "mk" wherever the start has stored no alternative.
std::string MkAnswer(const Drill& d);

// "xq" + TKAI$(1,2): plain "xq" wherever the start has stored no alternative.
std::string XqAnswer(const Drill& d);

// The minus pair "-" + T$(1) + "," + T$(1), from whatever the start left in T$(1): "-3,3",
// "--3,-3" for a negative number, "-a,a" for a letter.
std::string MinusPairAnswer(const Drill& d);

}  // namespace drill
