#pragma once
// What the grid routines share: graph units to pixels in the current frame, and the label
// that the line plots put above the higher end of their line.
#include "framework/display/colour.h"
#include "framework/state/drill.h"
#include "screen/errors.h"

namespace drill {

// Pixel of graph x or y in the current frame (16 px a unit, y upward).
inline float PixelX(const Drill& d, float u) { return scr::CALC_CHECK(d.GX0 + 16 * u); }
inline float PixelY(const Drill& d, float v) { return scr::CALC_CHECK(d.GY0 - 16 * v); }

// The figure frame: its centre and the edges half a side around it.
inline void SetFigureFrame(Drill& d, float centre_x, float centre_y, float half_side) {
  d.GX0 = centre_x;
  d.GY0 = centre_y;
  d.GX1 = d.GX0 - half_side;
  d.GY1 = d.GY0 - half_side;
  d.GX2 = d.GX0 + half_side;
  d.GY2 = d.GY0 + half_side;
}

// A filled disc: the points, cursors and dots of the figures.
inline void Disc(Drill& d, float x, float y, float r, int colour) {
  d.screen.CIRCLE(x, y, r, colour, 1, 0, 1, colour);
}

// Runs `pass` once, then again while the number of passes made does not exceed `bound`
// (read once, before the first pass); II is left at the number of passes. The passes are
// counted in a whole type: a single stops counting at 2^24 and the run would never end.
template <class Pass>
void CountedPasses(Drill& d, float bound, Pass pass) {
  long long made = 0;
  do {
    pass();
    d.II = static_cast<float>(++made);
  } while (static_cast<double>(made) <= bound);
}

// AAA_s in colour 5, 16 px left of and 32 px above the higher end of the line that the plot
// left in G_a rows 1 and 2 (the right end for a rising line, else the left end), lifted 32 px
// more per unit of `lift`. With `number_first` the number text of G(3,2), the left end's
// graph y, goes before it as STR4$ gives it, leading blank and all.
void DrawLineLabel(Drill& d, float lift, bool number_first);

}  // namespace drill
