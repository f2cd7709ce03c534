// The frame every problem screen opens with: the work area below the header strip is
// wiped, then the number badge and the question frame are drawn.
#include "framework/answer/answer.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {

// The header strip above y 54 (title, key legend, progress bar) stays.
void ClearWorkArea(Drill& d) { d.screen.LINE(0, 54, 1440, 900, 0, 2, 0); }

void DrawProblemNumber(Drill& d) {
  // The number text starts with a blank, so a two-digit number starts 8 pixels further
  // left to stay inside the 32-pixel badge.
  d.XX = d.IM < 10 ? 12 : 4;
  d.screen.LINE(4, d.WY1, 36, d.WY1 + 36, 13, 2, 8);
  d.screen.SYMBOL(4, d.WY1, "ＮＯ"_sj, 1, 1, 7);
  d.screen.SYMBOL(d.XX, d.WY1 + 18, scr::STR4_s(d.IM), 1, 1, 5);
  d.screen.LINE(d.WX1, d.WY1 - 4, d.WX2, d.WY2 + 4, 13, 2, 2);
}

}  // namespace drill
