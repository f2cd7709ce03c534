// The two key-wait prompts of the attempt loop: a boxed request for Space after a wrong
// attempt, and the Enter request of view mode. Both draw straight through the screen, so
// the learner sees their texts byte for byte as the literals below spell them.
#include <string>

#include "framework/answer/answer.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/keys.h"

namespace drill {
namespace {

// Reads keys into I_s until one equals `key`; every other key is dropped, one per read.
void WaitForKey(Drill& d, char key) {
  const std::string wanted(1, key);
  do {
    d.I_s = d.screen.INKEY_s();
  } while (d.I_s != wanted);
}

}  // namespace

void WaitSpaceKey(Drill& d) {
  const float x1 = d.KAIX + 88, y1 = d.KAIY + 45;
  const float x2 = x1 + 168, y2 = y1 + 27;
  d.screen.LINE(x1, y1, x2, y2, 13, 2, 2);
  d.screen.SYMBOL(d.KAIX + 88, d.KAIY + 54, "スペース　キーを押す"_sj, 1, 1, 13);
  WaitForKey(d, scr::keys::kSpace);
  d.screen.LINE(x1, y1, x2, y2, 0, 2, 0);
  // Blank the text cells that lie under the prompt.
  d.screen.LOCATE(64, 23);
  d.screen.PRINT(scr::SPACE_s(20));
  d.screen.LOCATE(50, 22);
  d.screen.PRINT(scr::SPACE_s(27));
  FlushKeys(d);
}

void WaitEnterKey(Drill& d) {
  const float x1 = d.KAIX - 8, y1 = d.KAIY - 9;
  const float x2 = x1 + 128, y2 = y1 + 36;
  d.screen.LINE(x1, y1, x2, y2, 8, 2);
  d.screen.LINE(x1, y1, x2, y2, 3, 1);
  d.screen.SYMBOL(16, 9, d.TITLE_s, 2, 2, 13);
  d.screen.SYMBOL(d.KAIX, d.KAIY, "Enterキーを押す"_sj, 1, 1, 13);
  WaitForKey(d, scr::keys::kEnter);
  FlushKeys(d);
}

}  // namespace drill
