/*
 * Draws CP932 text character by character: a lead byte and the byte after it form one 16-pixel
 * character. Each glyph comes from FindGlyph and is painted on the canvas as scaled rectangles.
 */
#include "screen/glyph_text.h"

#include <algorithm>
#include <cmath>

#include "screen/fonts.h"
#include "screen/palette.h"

namespace scr {
namespace {

bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Half size keeps a pixel wherever its 2 x 2 block had one, so thin strokes stay visible.
bool HalfBit(const CellGlyph& g, int x, int y, bool half_x, bool half_y) {
  // On a halved axis, cell x covers source pixels 2x and 2x+1; pixels past the glyph's width or
  // its 16 rows count as off.
  int x0 = half_x ? 2 * x : x, y0 = half_y ? 2 * y : y;
  int x1 = half_x ? x0 + 1 : x0, y1 = half_y ? y0 + 1 : y0;
  for (int yy = y0; yy <= y1; ++yy)
    for (int xx = x0; xx <= x1; ++xx)
      if (xx < g.width && yy < 16 && g.Bit(xx, yy)) return true;
  return false;
}

void DrawGlyph(Canvas& canvas, int x, int y, const CellGlyph& g, GlyphScale sx, GlyphScale sy,
               int colour) {
  const int w = sx.half ? g.width / 2 : g.width, h = sy.half ? 8 : 16;
  for (int gy = 0; gy < h; ++gy)
    for (int gx = 0; gx < w; ++gx)
      if (HalfBit(g, gx, gy, sx.half, sy.half))
        canvas.FillRect(x + gx * sx.times, y + gy * sy.times, x + (gx + 1) * sx.times - 1,
                        y + (gy + 1) * sy.times - 1, colour);
}

}  // namespace

GlyphScale ScaleOf(float factor) {
  // Written as !(factor >= 1) so that a NaN also gives half size; 2.7 gives times 2, and anything
  // above 64 gives 64.
  if (!(factor >= 1)) return {1, true};
  return {static_cast<int>(std::min(std::floor(factor), 64.0f)), false};
}

void DrawGlyphText(Canvas& canvas, int x, int y, std::string_view text, float hx, float hy,
                   int colour, int mode) {
  const GlyphScale sx = ScaleOf(hx), sy = ScaleOf(hy);
  const int cell_h = sy.half ? 8 : 16 * sy.times;
  for (size_t i = 0; i < text.size();) {
    // A lead byte at the very end of the text is drawn as a one-byte character.
    size_t len = IsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    const int advance = (len == 2 ? 16 : 8) * sx.times;
    if (mode == 0) canvas.FillRect(x, y, x + advance - 1, y + cell_h - 1, 0);
    if (const CellGlyph* g = FindGlyph(text.substr(i, len))) DrawGlyph(canvas, x, y, *g, sx, sy, colour);
    x += advance;
    i += len;
  }
}

}  // namespace scr
