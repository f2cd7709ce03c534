// The practice header (title, key legend) and the start of a practice pass.
#include <array>
#include <optional>
#include <string>

#include "framework/answer/answer.h"
#include "framework/display/display.h"
#include "framework/shell/shell.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"
#include "screen/numtext.h"

namespace drill {
namespace {

// The legend of the function keys, in two rows. A piece without an x runs on where the one
// before it ended; the root signs sit lower than the text around them.
struct LegendPiece {
  std::optional<float> x;
  float y;
  const std::string& text;
};

const std::array<LegendPiece, 6>& Legend() {
  static const std::array<LegendPiece, 6> pieces = {{
      {656.0f, 0, "分数→F1, △→F2, "_sj},
      {std::nullopt, 6, "√"_sj},
      {std::nullopt, 0, " →F3, ±→F4, ≦≧→F5,F6, π→F7"_sj},
      {656.0f, 23.4f, "度°→F8,∠→F9,≡→F10,∽→F11, 大"_sj},
      {std::nullopt, 25.6f, "√"_sj},
      {std::nullopt, 21.6f, "→F12,２乗→ﾍ2,3乗→ﾍ3"_sj},
  }};
  return pieces;
}

void DrawLegend(Drill& d) {
  d.screen.LINE(640, 0, 1328, 48.6f, 11, 2, 4);
  for (const LegendPiece& piece : Legend()) {
    if (piece.x) {
      d.CCC1 = 13;
      d.X = *piece.x;
    }
    d.Y = piece.y;
    d.AA_s = piece.text;
    DrawExpression(d);
  }
}

}  // namespace

Next DrawPracticeScreen(Drill& d) {
  d.screen.CLS(static_cast<int>(d.O));
  d.screen.SYMBOL(0, 9, d.TITLE_s, 1, 1, 5);
  DrawLegend(d);
  RandomizeFromClock(d);
  return Goto(StartRound);
}

// A new pass: the pass number goes up, the bar is drawn empty, no problem counts as finished.
// The header stays and the generator is not seeded again.
Next StartRound(Drill& d) {
  d.JALKAI += 1;
  d.JALX = 30;
  d.JALY = 0;
  d.JALNA = d.SAIGO;
  DrawProgressBar(d);
  for (d.I = 1; d.I <= d.JALNA; d.I += 1) d.SFU_a(d.I) = 0;
  FlushKeys(d);
  return StartSlot(d, scr::VAL(d.TAI_s));
}

}  // namespace drill
