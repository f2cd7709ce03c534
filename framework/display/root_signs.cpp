// Root signs and the overline segments that continue them, one 16-pixel cell per segment.
// The small sign's top stroke ends at (cell + 16, Y - 5) and the tall one's at
// (cell + 16, Y - 16): the overlines lie at those heights so that each continues its sign.
#include "framework/display/root_signs.h"

#include <vector>

#include "framework/display/colour.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

// Offsets from (XT, Y): start, tick, bottom, top of the stroke, end of the bar.
constexpr scr::Pt kSmallSign[] = {{0, 12}, {2, 8}, {6, 16}, {11, -5}, {16, -5}};
constexpr scr::Pt kTallSign[] = {{0, 20}, {2, 16}, {6, 28}, {11, -16}, {16, -16}};

constexpr float kSmallBarRise = 5;
constexpr float kTallBarRise = 16;
constexpr float kCell = 16;

template <size_t N>
void DrawSign(Drill& d, const scr::Pt (&shape)[N]) {
  std::vector<scr::Pt> points;
  for (const scr::Pt& p : shape) points.push_back({d.XT + p.x, d.Y + p.y});
  d.screen.CONNECT(points, PaletteIndex(d.CCC1));
}

void Segment(Drill& d, float x, float rise) {
  d.screen.LINE(x, d.Y - rise, x + kCell, d.Y - rise, PaletteIndex(d.CCC1));
}

}  // namespace

void DrawSmallRootSign(Drill& d) { DrawSign(d, kSmallSign); }

void DrawTallRootSign(Drill& d) {
  DrawSign(d, kTallSign);
  if (d.NROOT == 22) d.NROOT = 2;
  d.B_s.clear();
}

void DrawRootBar(Drill& d) { Segment(d, d.X, kSmallBarRise); }

void DrawRootBarNext(Drill& d) { Segment(d, d.X + kCell, kSmallBarRise); }

// While the tall sign is still pending (NROOT 22) it takes the cell at X, so the overline
// starts one cell to the right.
void DrawBigRootBar(Drill& d) {
  d.X_XX = d.NROOT == 22 ? d.X + kCell : d.X;
  Segment(d, d.X_XX, kTallBarRise);
}

// The answer editor's fraction parts: FF 1 is the numerator being typed, 3 the denominator.
void CloseRootInFractionPart(Drill& d) {
  if (d.FF == 1) d.UC_s += "ﾝ"_sj;
  if (d.FF == 3) d.UB_s += "ﾝ"_sj;
  d.NROOT = 0;
}

}  // namespace drill
