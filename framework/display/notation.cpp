// Turning expression strings into their typed form: the markers and blanks are removed.
// Removal walks characters, so a two-byte character whose second byte equals a marker's
// byte ("実", "ま", "貨", "タ") stays whole; on one-byte text this is the same as removing bytes.
#include "framework/display/char_walk.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"

namespace drill {

// One pass per marker, in this order: "^", "ﾝ", "ﾀ", "ﾜ"; "!", "#" and blanks stay.
void StripMarkup(Drill& d) {
  d.A_s = walk::RemoveMarker(d.A_s, marker::kCaret);
  d.TA1 = 0;
  d.A_s = walk::RemoveMarker(d.A_s, marker::kRootEnd);
  d.TA2 = 0;
  d.A_s = walk::RemoveMarker(d.A_s, marker::kFraction);
  d.A_s = walk::RemoveMarker(d.A_s, marker::kBox);
  d.TA3 = 0;
}

void StripEndMarks(Drill& d) {
  d.A_s = walk::RemoveMarker(d.A_s, marker::kRootEnd);
  d.TA = 0;
}

void StripCaret(Drill& d) {
  d.A_s = walk::RemoveMarker(d.A_s, marker::kCaret);
  d.TA1 = 0;
}

// A blank byte is never the second byte of a two-byte character, so bytes may be dropped.
void RemoveSpaces(Drill& d) {
  d.X9_s.clear();
  d.KB8 = static_cast<float>(d.A_s.size());
  for (char c : d.A_s) {
    d.X8_s.assign(1, c);
    if (c != ' ') d.X9_s += c;
  }
  d.IB8 = d.KB8 + 1;
  d.A_s = d.X9_s;
}

}  // namespace drill
