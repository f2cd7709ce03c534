// The square root of a whole number as a√b: every square factor from 2^2 to 100^2 is taken
// out, smallest first, and the results are written as expression strings ("!" opens a root,
// "ﾝ" closes it): "6!2ﾝ" for the root of 72, "!72ﾝ=" before it, "!2ﾝ" for the root part.
#include <cstdint>
#include <string>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/errors.h"
#include "screen/numtext.h"

namespace drill {

namespace {

constexpr float kFirstTrial = 2, kPastLastTrial = 101;
// Numbers the whole-number test can hold. Outside them (0 above all, which every square
// divides, so that the coefficient would double without end) nothing is taken out. They are
// compared in double: as a single, 2147483647 is 2^31, which the test cannot hold.
constexpr double kSmallest = 1, kLargest = INT32_MAX;

// R1I * R1I divides R1B, tested on both as 32-bit whole numbers.
bool TrialSquareDivides(const Drill& d) {
  const int32_t square = scr::ToInt32(scr::DIV0_CHECK(d.R1I * d.R1I));
  return scr::ToInt32(d.R1B) % square == 0;
}

// Each factor found restarts the trials at 2; the run ends after a full pass finds none.
void TakeOutSquares(Drill& d) {
  d.R1I = kFirstTrial;
  while (d.R1I != kPastLastTrial) {
    if (!TrialSquareDivides(d)) {
      d.R1I += 1;
      continue;
    }
    d.R1A = scr::CALC_CHECK(d.R1A * d.R1I);
    d.R1B = d.R1B / (d.R1I * d.R1I);
    d.R1I = kFirstTrial;
  }
}

std::string WithoutSpaces(Drill& d, const std::string& text) {
  d.A_s = text;
  RemoveSpaces(d);
  return d.A_s;
}

}  // namespace

void SimplifySquareRoot(Drill& d) {
  d.R1A = 1;
  d.R1B1 = d.R1B;
  const double r1b = d.R1B;
  if (r1b < kSmallest || r1b > kLargest) d.R1I = kPastLastTrial;
  else TakeOutSquares(d);
  d.R1A1_s = d.R1B == 1 ? "" : "!" + scr::STR4_s(d.R1B);
  if (d.R1B == 1 && d.R1A == 1) d.R1A_s = "1";
  else d.R1A_s = d.R1A == 1 ? "" : scr::STR4_s(d.R1A);
  d.RAB_s = d.R1A_s + d.R1A1_s + "ﾝ"_sj;
  d.RABM_s = d.R1B == d.R1B1 ? "" : "!" + scr::STR4_s(d.R1B1) + "ﾝ="_sj;
  d.R1B_s = d.R1A1_s + "ﾝ"_sj;
  // R1A1$ keeps its number text as it is.
  d.R1A_s = WithoutSpaces(d, d.R1A_s);
  d.RAB_s = WithoutSpaces(d, d.RAB_s);
  d.RABM_s = WithoutSpaces(d, d.RABM_s);
  d.R1B_s = WithoutSpaces(d, d.R1B_s);
}

}  // namespace drill
