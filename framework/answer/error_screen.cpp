// Where every runtime error ends: a cleared screen with one message, until the learner
// closes the window.
#include "framework/answer/answer.h"
#include "framework/state/drill.h"
#include "framework/state/entry.h"
#include "screen/cp932.h"

namespace drill {

Next ShowErrorAndHalt(Drill& d) {
  d.screen.CLS(0);
  d.screen.SYMBOL(288, 432, "エラーが発生しました。マウスで×をクリックして下さい。"_sj, 1, 1, 13);
  // Idle throws when the window closes (or a headless script runs dry), ending the run.
  for (;;) d.screen.Idle();
}

}  // namespace drill
