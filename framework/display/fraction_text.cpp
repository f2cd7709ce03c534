/*
 * Builds fraction texts in the expression notation; the reduced form goes through ReduceFraction.
 */
#include "framework/display/fraction_text.h"

#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"

namespace drill {

std::string StackedFraction(const std::string& numerator, const std::string& denominator) {
  return marker::kFraction + numerator + "/" + denominator + marker::kFraction;
}

std::string ReducedFractionText(Drill& d, float numerator, float denominator) {
  d.DS = numerator;
  d.DB = denominator;
  // ReduceFraction reads DS and DB and leaves the display text in A2_s.
  ReduceFraction(d);
  return d.A2_s;
}

}  // namespace drill
