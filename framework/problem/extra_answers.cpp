/*
 * Builds each fixed extra answer from the drill state, prefixing TKAI$(1,2) or repeating T$(1).
 */
#include "framework/problem/extra_answers.h"

namespace drill {

std::string MkAnswer(const Drill& d) { return "mk" + d.TKAI_sa(1, 2); }

std::string XqAnswer(const Drill& d) { return "xq" + d.TKAI_sa(1, 2); }

std::string MinusPairAnswer(const Drill& d) { return "-" + d.T_sa(1) + "," + d.T_sa(1); }

}  // namespace drill
