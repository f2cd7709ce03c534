// The geometry frame and the marks on a segment: an arrow head, chevrons beyond a division
// point and equal-length ticks about the midpoint, every line in CCC2. The three marks take
// the segment's direction into CX, CY, D, DX, DY. A segment of length 0 has no direction:
// the arrow then draws its shaft alone, the chevrons and ticks nothing.
#include "framework/display/colour.h"
#include "framework/figures/figures.h"
#include "framework/figures/geometry_units.h"
#include "framework/figures/graph_units.h"

namespace drill {

using scr::CALC_CHECK;

namespace {

constexpr float kFrameCentreX = 992, kFrameCentreY = 336, kFrameHalfSide = 192;
constexpr float kChevronStep = 8;  // each chevron's tip 8 px further toward B
constexpr float kTickStep = 4, kTickHalf = 8;

// The wing points of a head whose tip lies NAGASA along (DX, DY) from the base (EX, EY):
// NAGASA / 2 to either side, the first on the right of the way forward as the screen shows it.
void Wings(Drill& d, float& x1, float& y1, float& x2, float& y2) {
  const float half = d.NAGASA / 2;
  x1 = CALC_CHECK(d.EX - half * d.DY);
  y1 = CALC_CHECK(d.EY + half * d.DX);
  x2 = CALC_CHECK(d.EX + half * d.DY);
  y2 = CALC_CHECK(d.EY - half * d.DX);
}

}  // namespace

bool SegmentDirection(Drill& d, float x0, float y0, float x1, float y1) {
  d.CX = CALC_CHECK(x1 - x0);
  d.CY = CALC_CHECK(y1 - y0);
  d.D = scr::SQR(CALC_CHECK(d.CX * d.CX + d.CY * d.CY));
  if (d.D == 0) return false;
  d.DX = CALC_CHECK(d.CX / d.D);
  d.DY = CALC_CHECK(d.CY / d.D);
  return true;
}

void DrawGeometryFrame(Drill& d) {
  d.PI = kFigurePi;
  SetFigureFrame(d, kFrameCentreX, kFrameCentreY, kFrameHalfSide);
  d.screen.LINE(d.GX1, d.GY1, d.GX2, d.GY2, PaletteIndex(d.CCC2), 1);
}

void DrawArrow(Drill& d) {
  const int colour = PaletteIndex(d.CCC2);
  d.screen.LINE(d.ZX, d.ZY, d.ZX0, d.ZY0, colour);
  if (!SegmentDirection(d, d.ZX, d.ZY, d.ZX0, d.ZY0)) return;
  d.EX = CALC_CHECK(d.ZX0 - d.NAGASA * d.DX);
  d.EY = CALC_CHECK(d.ZY0 - d.NAGASA * d.DY);
  Wings(d, d.ZX1, d.ZY1, d.ZX2, d.ZY2);
  d.screen.LINE(d.ZX1, d.ZY1, d.ZX0, d.ZY0, colour);
  d.screen.LINE(d.ZX2, d.ZY2, d.ZX0, d.ZY0, colour);
}

void DrawChevrons(Drill& d) {
  if (!SegmentDirection(d, d.AX, d.AY, d.BX, d.BY)) return;
  const float parts = CALC_CHECK(d.A + d.B);
  if (parts == 0) return;  // no division point
  d.BX1 = CALC_CHECK(d.AX + (d.CX * d.A) / parts);
  d.BY1 = CALC_CHECK(d.AY + (d.CY * d.A) / parts);
  d.EX = CALC_CHECK(d.BX1 - d.NAGASA * d.DX);
  d.EY = CALC_CHECK(d.BY1 - d.NAGASA * d.DY);
  Wings(d, d.AX1, d.AY1, d.AX2, d.AY2);
  if (d.HONSU <= 0 || d.HONSU > 6) d.HONSU = 1;
  const int colour = PaletteIndex(d.CCC2);
  // No chevron has its tip at the division point itself: each is moved on before it is drawn.
  CountedMarks(d, d.HONSU, [&] {
    const float step_x = kChevronStep * d.DX, step_y = kChevronStep * d.DY;
    d.BX1 = CALC_CHECK(d.BX1 + step_x);
    d.AX1 = CALC_CHECK(d.AX1 + step_x);
    d.AX2 = CALC_CHECK(d.AX2 + step_x);
    d.BY1 = CALC_CHECK(d.BY1 + step_y);
    d.AY1 = CALC_CHECK(d.AY1 + step_y);
    d.AY2 = CALC_CHECK(d.AY2 + step_y);
    d.screen.LINE(d.AX1, d.AY1, d.BX1, d.BY1, colour);
    d.screen.LINE(d.AX2, d.AY2, d.BX1, d.BY1, colour);
  });
}

void DrawEqualTicks(Drill& d) {
  if (!SegmentDirection(d, d.AX, d.AY, d.BX, d.BY)) return;
  d.EX = CALC_CHECK((d.AX + d.BX) / 2);
  d.EY = CALC_CHECK((d.AY + d.BY) / 2);
  // Unlike the chevrons' check, a count of 0 stays 0 (and still gives one tick).
  if (d.HONSU < 0 || d.HONSU > 6) d.HONSU = 1;
  const int colour = PaletteIndex(d.CCC2);
  CountedMarks(d, d.HONSU, [&] {
    const float along = kTickStep * d.NAGASA;
    d.AX1 = CALC_CHECK(d.EX + along * d.DX + kTickHalf * d.DY);
    d.AY1 = CALC_CHECK(d.EY + along * d.DY - kTickHalf * d.DX);
    d.AX2 = CALC_CHECK(d.EX + along * d.DX - kTickHalf * d.DY);
    d.AY2 = CALC_CHECK(d.EY + along * d.DY + kTickHalf * d.DX);
    d.screen.LINE(d.AX1, d.AY1, d.AX2, d.AY2, colour);
    d.NAGASA = CALC_CHECK(d.NAGASA + 1);
  });
}

}  // namespace drill
