// Width in cells of a label that holds stacked fractions: one cell for every character
// outside fractions (markup takes none) and, for each fraction, the width of its wider part.
// It measures what the renderer draws: an unpaired "ﾀ" is dropped, and a fraction without
// "/" is all numerator over an empty denominator.
#include <algorithm>

#include "framework/display/char_walk.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"

namespace drill {

namespace {

// Characters of a text once its markup is gone; leaves the stripped text in A_s.
float StrippedCount(Drill& d, const std::string& text) {
  d.A_s = text;
  StripMarkup(d);
  return static_cast<float>(walk::Count(d.A_s));
}

// Cuts the working text (A2_s) at character n: the piece before goes to A1_s, A2_s keeps
// what follows the cut character.
void CutAt(Drill& d, float n) {
  const size_t at = static_cast<size_t>(n);
  d.A1_s = walk::Left(d.A2_s, at - 1);
  d.A2_s = walk::From(d.A2_s, at + 1);
}

// One fraction whose opening "ﾀ" has been cut off: A2_s starts with its numerator.
void MeasureFraction(Drill& d) {
  d.N = static_cast<float>(walk::Find(d.A2_s, marker::kFraction));
  if (d.N == 0) {  // no closing partner: the opening "ﾀ" is dropped
    d.LT += d.LT1;
    return;
  }
  CutAt(d, d.N);
  const std::string segment = d.A1_s, after = d.A2_s;
  d.A2_s = segment;
  d.LTT = static_cast<float>(walk::Count(segment));
  d.N = static_cast<float>(walk::Find(segment, '/'));
  if (d.N != 0) {
    CutAt(d, d.N);
  } else {
    d.A1_s = segment;
    d.A2_s.clear();
  }
  const std::string denominator = d.A2_s;
  d.LT2 = StrippedCount(d, d.A1_s);
  d.LT3 = StrippedCount(d, denominator);
  d.LT += d.LT1 + std::max(d.LT2, d.LT3);
  d.A2_s = after;
}

}  // namespace

void MeasureExprWidth(Drill& d) {
  d.A2_s = d.A_s;
  for (;;) {
    d.LTT = static_cast<float>(walk::Count(d.A2_s));
    d.N = static_cast<float>(walk::Find(d.A2_s, marker::kFraction));
    if (d.N == 0) break;
    CutAt(d, d.N);
    d.LT1 = StrippedCount(d, d.A1_s);
    MeasureFraction(d);
  }
  d.LT += StrippedCount(d, d.A2_s);
}

}  // namespace drill
