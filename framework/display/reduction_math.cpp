#include "framework/display/reduction_math.h"

#include <cmath>

#include "framework/display/minus_zero.h"

namespace drill {

GcdLcmResult GcdLcmOf(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return {};
  // fmod is exact, so every remainder is smaller than its divisor and the loop ends.
  double x1 = std::fabs(static_cast<double>(a)), x2 = std::fabs(static_cast<double>(b));
  while (x2 != 0) {
    double r = std::fmod(x1, x2);
    x1 = x2;
    x2 = r;
  }
  GcdLcmResult out;
  out.gcd = static_cast<float>(x1);
  if (x1 != 0) out.lcm = std::fabs(a) * std::fabs(b) / out.gcd;
  return out;
}

Reduction ReduceOf(float ds, float db) {
  Reduction r;
  r.sign = db * ds < 0 ? -1.0f : 1.0f;
  r.num = ds;
  r.den = db;
  if (db == 0) return r;  // kind 0
  if (db == 1) {
    r.kind = 1;
    return r;
  }
  r.reduced = true;
  r.gl = GcdLcmOf(ds, db);
  if (r.gl.gcd == 0) {  // an infinite or NaN operand: no fraction to reduce
    r.reduced = false;
    return r;
  }
  r.num = r.sign * std::fabs(ds) / r.gl.gcd;
  r.den = std::fabs(db) / r.gl.gcd;
  r.num = WithoutMinusZero(r.num);
  if (r.num == 0 || r.den == 1)
    r.kind = 1;
  else if (r.den == db && r.sign == 1)
    r.kind = 3;
  else
    r.kind = 2;
  return r;
}

}  // namespace drill
