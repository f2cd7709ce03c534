#pragma once
// CP932 text drawn with the bitmap fonts into the canvas.
#include <string_view>

#include "screen/canvas.h"

namespace scr {

// How far a size factor magnifies: a whole factor >= 1, or half size for factors below 1.
struct GlyphScale {
  int times = 1;
  bool half = false;
};
GlyphScale ScaleOf(float factor);

// Draws text with its top left at the whole pixel (x, y). A one-byte character advances
// 8 pixels per horizontal factor, a two-byte one 16 (half size advances like factor 1).
// mode 0 first fills each character cell with colour 0; mode 1 draws the glyph pixels only.
void DrawGlyphText(Canvas& canvas, int x, int y, std::string_view text, float hx, float hy,
                   int colour, int mode);

}  // namespace scr
