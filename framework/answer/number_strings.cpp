// The texts from which a problem builds its question and answers: every number of T()
// and F() as plain decimal text without blanks.
#include <string_view>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {
namespace {

// Letter of each digit 0-9; any other character takes the letter of 0.
constexpr std::string_view kDigitLetters = "SQWERTUIOP";

void NumberText(Drill& d, float v) {
  d.A_s = scr::STR4_s(v);
  RemoveSpaces(d);
}

// One character in A_s -> its letter in A_s.
void DigitTable(Drill& d) {
  const int entry = static_cast<int>(scr::VAL(d.A_s)) + 1;
  const int k = entry >= 1 && entry <= 10 ? entry : 1;
  d.A_s = std::string(1, kDigitLetters[k - 1]);
}

}  // namespace

void NumbersToStrings(Drill& d) {
  for (d.I = 0; d.I <= 40; d.I = d.I + 1) {
    NumberText(d, d.T_a(d.I));
    d.T_sa(d.I) = d.A_s;
    NumberText(d, d.F_a(d.I));
    d.F_sa(d.I) = d.A_s;
  }
  NumberText(d, d.Z);
  DigitsToLetters(d);
}

void DigitsToLetters(Drill& d) {
  RemoveSpaces(d);
  d.K = static_cast<float>(scr::LEN(d.A_s));
  d.C_s = d.A_s;
  d.B_s.clear();
  // The body runs at least once: an empty text gives the letter of 0.
  d.I = 1;
  do {
    d.A_s = scr::MID_s(d.C_s, d.I, 1);
    DigitTable(d);
    d.B_s += d.A_s;
    d.I = d.I + 1;
  } while (d.I <= d.K);
  d.A_s = d.B_s;
}

}  // namespace drill
