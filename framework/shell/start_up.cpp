// Program start-up and the clock seed.
#include <array>

#include "framework/answer/answer.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {
namespace {

// What F1 to F12 type: the answer editor turns these characters into the symbols of the
// practice header's legend (fraction, triangle, root, plus-minus, <=, >=, pi, degree, angle,
// congruent, similar, tall root).
constexpr std::array<const char*, 12> kFunctionKeys = {"\\", "~", "!", "@", "[", "]",
                                                       "&",  "%", "'", "$", "?", "#"};

constexpr float kAnswerLineX = 480;
constexpr float kAnswerLineY = 576;

}  // namespace

Next StartUp(Drill& d) {
  FlushKeys(d);  // keys pressed while the program was starting select nothing
  d.screen.SETMAPMODE(0, 1);
  d.screen.MAXIMIZEWINDOW(0);
  d.screen.COLOR(0);
  d.screen.CLS(0);
  RandomizeFromClock(d);
  for (int k = 1; k <= 12; ++k) d.screen.KEY(k, kFunctionKeys[k - 1]);
  d.KAIX = kAnswerLineX;
  d.KAIY = kAnswerLineY;
  if (d.program_info != nullptr) {
    d.TITLE_s = scr::ToCp932(d.program_info->title_utf8);
    d.SAIGO = static_cast<float>(d.program_info->saigo());
  }
  DimensionArrays(d);
  return Goto(TitleMenu);
}

// The seed is hours + minutes + seconds (0 to 141), so clock readings with the same sum
// give the same problems.
void RandomizeFromClock(Drill& d) {
  const std::string t = d.screen.TIME_s();
  d.A = scr::VAL(scr::MID_s(t, 1, 2)) + scr::VAL(scr::MID_s(t, 4, 2)) +
        scr::VAL(scr::MID_s(t, 7, 2));
  d.screen.RANDOMIZE(static_cast<int>(scr::INT(d.A)));
}

}  // namespace drill
