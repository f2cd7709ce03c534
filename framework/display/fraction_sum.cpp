// The sum of two fractions over their least common denominator, not reduced: the two addends
// over that denominator, the sum as one stacked fraction with a signed numerator sum, and the
// resulting fraction. Denominators are made positive first; zero is shown without a sign;
// a zero denominator has no common multiple, so the fractions stay over 0 as they are.
#include <cmath>

#include "framework/display/display.h"
#include "framework/display/fraction_text.h"
#include "framework/display/minus_zero.h"
#include "framework/state/drill.h"
#include "screen/numtext.h"

namespace drill {

namespace {

// The sign goes to the numerator; zero never keeps a "-".
void Normalise(float& num, float& den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  num = WithoutMinusZero(num);
}

std::string MagnitudeText(Drill& d, float v) {
  d.A_s = scr::STR8_s(std::fabs(static_cast<double>(v)));
  RemoveSpaces(d);
  return d.A_s;
}

// Plain and explicitly signed forms of num/den; a zero numerator counts as positive.
void SignedFraction(float num, const std::string& num_text, const std::string& den_text,
                    std::string& plain, std::string& signed_form) {
  const std::string stacked = StackedFraction(num_text, den_text);
  if (num >= 0) {
    plain = stacked;
    signed_form = "+" + stacked;
  } else {
    plain = "-" + stacked;
    signed_form = plain;
  }
}

void CommonDenominator(Drill& d) {
  if (d.DBM1 == 0 || d.DBM2 == 0) {
    d.DB = 0;
    d.DS1 = d.DSM1;
    d.DS2 = d.DSM2;
  } else if (d.DBM1 == 1 && d.DBM2 == 1) {
    d.DB = 1;
    d.DS1 = d.DSM1;
    d.DS2 = d.DSM2;
  } else if (d.DBM1 == 1) {
    d.DB = d.DBM2;
    d.DS1 = d.DSM1 * d.DBM2;
    d.DS2 = d.DSM2;
  } else if (d.DBM2 == 1) {
    d.DB = d.DBM1;
    d.DS1 = d.DSM1;
    d.DS2 = d.DSM2 * d.DBM1;
  } else {
    d.DS = std::fabs(d.DBM1);
    d.DB = std::fabs(d.DBM2);
    ReduceFraction(d);  // its GcdLcm leaves the gcd in X3 and the lcm in X4
    d.DB = d.X4;
    d.DS1 = d.DSM1 * d.DBM2 / d.X3;
    d.DS2 = d.DSM2 * d.DBM1 / d.X3;
  }
  d.DS4 = d.DS1 + d.DS2;
  d.DS4 = WithoutMinusZero(d.DS4);
}

}  // namespace

void AddFractions(Drill& d) {
  Normalise(d.DSM1, d.DBM1);
  Normalise(d.DSM2, d.DBM2);
  CommonDenominator(d);
  d.DS1_s = MagnitudeText(d, d.DS1);
  d.A_s = scr::STR4_s(d.DB);
  RemoveSpaces(d);
  d.DB_s = d.A_s;
  d.DS2_s = MagnitudeText(d, d.DS2);
  d.DS4_s = MagnitudeText(d, d.DS4);
  SignedFraction(d.DSM1, d.DS1_s, d.DB_s, d.A1_s, d.A11_s);
  SignedFraction(d.DSM2, d.DS2_s, d.DB_s, d.A2_s, d.A21_s);
  if (d.DSM1 < 0) d.DS1_s = "-" + d.DS1_s;
  d.DS2_s = (d.DSM2 < 0 ? "-" : "+") + d.DS2_s;
  SignedFraction(d.DS4, d.DS4_s, d.DB_s, d.A4_s, d.A41_s);
  d.A3_s = StackedFraction(d.DS1_s + d.DS2_s, d.DB_s);
}

}  // namespace drill
