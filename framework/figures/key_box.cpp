// A prompt box in the lower left that holds the screen until any key is pressed. A key typed
// before the call ends the wait at once: the keyboard is not flushed first.
#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

void WaitAnyKeyBox(Drill& d) {
  d.screen.LINE(96, 639, 400, 675, 4, 2);
  d.screen.LINE(96, 639, 400, 675, 13, 1);
  d.CCC1 = 9;
  d.X = 128;
  d.Y = 648;
  d.AA_s = "何かキーを押して下さい。"_sj;
  DrawExpression(d);
  do {
    d.I_s = d.screen.INKEY_s();
  } while (d.I_s.empty());
  // Clears from x 0, the strip left of the box included.
  d.screen.LINE(0, 639, 400, 675, 0, 2);
}

}  // namespace drill
