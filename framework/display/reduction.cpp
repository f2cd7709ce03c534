// Fraction reduction: DS/DB to lowest terms with a positive denominator, and the texts a
// problem shows and accepts. A negative value carries its "-" in front of the stacked
// fraction, never inside it; the incoming signs appear only in A1_s and the working lines.
#include <cmath>

#include "framework/display/display.h"
#include "framework/display/fraction_text.h"
#include "framework/display/reduction_math.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {

namespace {

// A number as text without blanks: digits, with "-" in front when negative.
std::string NumberText(Drill& d, float v) {
  d.A_s = scr::STR4_s(v);
  RemoveSpaces(d);
  return d.A_s;
}

// The value in plain (A2_s) and explicitly signed (A21_s) form. A zero denominator has no
// value: both show the incoming fraction as it stands.
void BuildValueTexts(Drill& d) {
  const bool negative = d.YAK1 == -1;
  switch (static_cast<int>(d.YAK)) {
    case 0:
      d.A2_s = d.A1_s;
      d.A21_s = "+" + d.A1_s;
      return;
    case 1:
      d.A2_s = negative ? "-" + d.DS_s : d.DS_s;
      break;
    case 2:
      d.A2_s = (negative ? "-" : "") + StackedFraction(d.DS_s, d.DB_s);
      break;
    default:
      d.A2_s = StackedFraction(d.DS1_s, d.DA1_s);
      break;
  }
  d.A21_s = negative ? d.A2_s : "+" + d.A2_s;
}

// A fraction already in lowest terms, or one without a value, shows alone on the working line.
void BuildWorkingLines(Drill& d) {
  if (d.YAK == 3 || d.YAK == 0) {
    d.A3_s = d.A2_s;
    d.A31_s = d.A21_s;
    return;
  }
  d.A3_s = d.A1_s + "=" + d.A2_s;
  d.A31_s = d.FDS1_s + d.A1_s + "=" + d.A21_s;
}

}  // namespace

void GcdLcm(Drill& d) {
  d.X1 = d.DS;
  d.X2 = d.DB;
  d.LB8 = d.X1 * d.X2;
  const GcdLcmResult r = GcdLcmOf(d.DS, d.DB);
  d.X1 = r.gcd;
  d.X2 = 0;
  d.X3 = r.gcd;
  d.X4 = r.lcm;
}

void ReduceFraction(Drill& d) {
  d.DB1 = d.DB;
  d.DS1 = d.DS;
  const Reduction r = ReduceOf(d.DS, d.DB);
  d.YAK1 = r.sign;
  d.YAK = static_cast<float>(r.kind);
  if (r.reduced) {  // GcdLcm ran on the magnitudes
    d.DS = std::fabs(d.DS1);
    d.DB = std::fabs(d.DB1);
    GcdLcm(d);
  }
  d.E1 = r.num;
  d.E2 = r.den;
  d.DS = d.E1;
  d.DB = d.E2;
  d.DS1_s = NumberText(d, d.DS1);
  d.DA1_s = NumberText(d, d.DB1);
  d.DB_s = NumberText(d, d.DB);
  d.DS_s = NumberText(d, d.DS);
  d.A1_s = StackedFraction(d.DS1_s, d.DA1_s);
  d.LEM = static_cast<float>(scr::KLEN(d.DS_s));
  if (!d.DS_s.empty() && d.DS_s[0] == '-') d.DS_s.erase(0, 1);
  BuildValueTexts(d);
  d.FDS1_s = d.YAK1 == 1 ? "+" : "";
  BuildWorkingLines(d);
  d.A_s = d.A2_s;
  StripMarkup(d);
  d.TKAI1_s = d.A_s;
  d.A_s = d.A21_s;
  StripMarkup(d);
  d.TKAI2_s = d.A_s;
}

}  // namespace drill
