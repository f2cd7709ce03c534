#pragma once
// The arithmetic of fraction reduction, apart from the drill state and its texts.

namespace drill {

struct GcdLcmResult {
  float gcd = 0;  // of the magnitudes; 0 only when both are 0
  float lcm = 0;  // of the magnitudes; 0 when either is 0
};

// Euclid on the magnitudes of a and b. Ends for every input: 0, negative, fractional, and
// (giving 0, 0) infinite or NaN operands.
GcdLcmResult GcdLcmOf(float a, float b);

// What a fraction ds/db reduces to.
struct Reduction {
  int kind = 0;    // 0 zero denominator, 1 whole number, 2 reduced or negative, 3 lowest terms
  float sign = 1;  // -1 when ds * db < 0
  float num = 0;   // reduced numerator with the fraction's sign (kinds 0 and 1: as given)
  float den = 0;   // reduced denominator, positive (kind 0: 0; kind 1: 1)
  GcdLcmResult gl;  // of |ds| and |db| when the general path ran
  bool reduced = false;  // whether the general path (and so GcdLcmOf) ran
};

Reduction ReduceOf(float ds, float db);

}  // namespace drill
