#include "screen/errors.h"

#include <cmath>

namespace scr {

float CALC_CHECK(float v) {
  if (!std::isfinite(v)) throw RuntimeError("calculation gives no finite number");
  return v;
}

float DIV0_CHECK(float divisor) {
  // A NaN divisor would make the integer conversion that follows undefined, so it fails here too.
  if (divisor == 0 || std::isnan(divisor)) throw RuntimeError("division by zero");
  return divisor;
}

}  // namespace scr
