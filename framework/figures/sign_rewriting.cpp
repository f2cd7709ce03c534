// Signed terms rewritten in place in A_s: plus signs and brackets deleted, a term with a minus
// put in brackets, the leading sign exchanged. The brackets and signs looked for are one-byte
// characters; the second byte of a two-byte character never equals one of them, so a byte
// search is safe, and the full-width "（", "）", "＋", "－" are never touched.
#include <string>

#include "framework/figures/figures.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

// Deletes every `c` of A_s, leftmost first, one at a time; `position` takes the byte position
// (from 1) at which each one stood, so it keeps its old value when there was none.
void RemoveEvery(Drill& d, char c, float& position) {
  for (size_t at = d.A_s.find(c); at != std::string::npos; at = d.A_s.find(c)) {
    position = static_cast<float>(at + 1);
    d.A_s.erase(at, 1);
  }
}

}  // namespace

void RemovePlusSigns(Drill& d) { RemoveEvery(d, '+', d.TA1); }

// Brackets go one by one, with no pairing: ")a(" becomes "a".
void RemoveParentheses(Drill& d) {
  RemoveEvery(d, '(', d.TA1);
  RemoveEvery(d, ')', d.TA1);
}

void RemoveParensAndPlus(Drill& d) {
  RemoveEvery(d, '(', d.TA1);
  RemoveEvery(d, ')', d.TA2);
  RemoveEvery(d, '+', d.TA3);
}

// Any "-" brackets the term, wherever it stands and whatever brackets it has already.
void ParenthesizeIfNegative(Drill& d) {
  const size_t minus = d.A_s.find('-');
  d.TA1 = minus == std::string::npos ? 0 : static_cast<float>(minus + 1);
  if (d.TA1 != 0) d.A_s = "(" + d.A_s + ")";
}

// "-" and "+" in front swap; a term without a sign gets a "-" before its first character,
// which stays (replacing it would lose a digit: "3" must become "-3").
void FlipLeadingSign(Drill& d) {
  d.LE = static_cast<float>(scr::KLEN(d.A_s));
  if (d.A_s.empty()) return;
  const std::string first = scr::KLEFT_s(d.A_s, 1);
  const std::string rest = scr::KRIGHT_s(d.A_s, d.LE - 1);
  if (first == "-") d.A_s = "+" + rest;
  else if (first == "+") d.A_s = "-" + rest;
  else d.A_s = "-" + d.A_s;
}

}  // namespace drill
