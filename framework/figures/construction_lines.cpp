// Construction lines across the figure frame (the geometry frame or the grid's, whichever was
// set last), in CCC2: the line through A and B, and the lines through C parallel and
// perpendicular to AB; and the circle through A and B with its centre DD px off AB's middle.
// A line leaves its ends in AX1, AY1 and BX1, BY1.
#include "framework/display/colour.h"
#include "framework/figures/figures.h"
#include "framework/figures/geometry_units.h"

namespace drill {

using scr::CALC_CHECK;

namespace {

void DrawEnds(Drill& d, float x1, float y1, float x2, float y2) {
  d.AX1 = x1;
  d.AY1 = y1;
  d.BX1 = x2;
  d.BY1 = y2;
  d.screen.LINE(d.AX1, d.AY1, d.BX1, d.BY1, PaletteIndex(d.CCC2));
}

// An end at a side edge (x, y on the line), unless the line passes above or below the frame
// there: then the end is its crossing with the top or bottom edge's line (X1 or X2), which
// lies beyond the side. Strict tests: a line through a corner ends on the side edge.
void SideEnd(const Drill& d, float x, float y, float& end_x, float& end_y) {
  if (y < d.GY1) {
    end_x = d.X1;
    end_y = d.GY1;
  } else if (y > d.GY2) {
    end_x = d.X2;
    end_y = d.GY2;
  } else {
    end_x = x;
    end_y = y;
  }
}

// y = A x + B from the left side to the right side of the frame. Y1, Y2 are its y at the
// sides, X1, X2 its x at the top and bottom. A line that misses the frame above (or below)
// at both sides gets both ends on the top (bottom) edge's line: one point, drawn outside.
void DrawClippedLine(Drill& d) {
  d.Y1 = CALC_CHECK(d.A * d.GX1 + d.B);
  d.Y2 = CALC_CHECK(d.A * d.GX2 + d.B);
  d.X1 = CALC_CHECK((d.GY1 - d.B) / d.A);
  d.X2 = CALC_CHECK((d.GY2 - d.B) / d.A);
  float x1, y1, x2, y2;
  SideEnd(d, d.GX1, d.Y1, x1, y1);
  SideEnd(d, d.GX2, d.Y2, x2, y2);
  DrawEnds(d, x1, y1, x2, y2);
}

// The line through (px, py) along AB, or `across` it. Upright and level lines span the
// frame's height or width wherever they stand; slope and intercept (A, B, and the clip's
// X1, X2, Y1, Y2) are set only for the others. AX = BX is tested first, so A equal to B
// counts as upright.
void DrawFrameLine(Drill& d, bool across, float px, float py) {
  const bool ab_upright = d.AX == d.BX;
  if (ab_upright || d.AY == d.BY) {
    if (ab_upright != across) DrawEnds(d, px, d.GY1, px, d.GY2);
    else DrawEnds(d, d.GX1, py, d.GX2, py);
    return;
  }
  d.A = CALC_CHECK(across ? -(d.BX - d.AX) / (d.BY - d.AY) : (d.BY - d.AY) / (d.BX - d.AX));
  d.B = CALC_CHECK(py - d.A * px);
  DrawClippedLine(d);
}

}  // namespace

void DrawLineThroughPoints(Drill& d) { DrawFrameLine(d, false, d.AX, d.AY); }

void DrawParallelLine(Drill& d) { DrawFrameLine(d, false, d.CX, d.CY); }

void DrawPerpendicularLine(Drill& d) { DrawFrameLine(d, true, d.CX, d.CY); }

void DrawCircleThroughPoints(Drill& d) {
  d.U = CALC_CHECK(d.BX - d.AX);
  d.V = CALC_CHECK(d.BY - d.AY);
  d.R = scr::SQR(CALC_CHECK(d.U * d.U + d.V * d.V));
  const float half = d.R / 2;
  d.RR = scr::SQR(CALC_CHECK(d.DD * d.DD + half * half));
  if (d.R == 0) return;  // A equal to B: no direction to put the centre off
  d.CX = CALC_CHECK((d.AX + d.BX) / 2 + d.DD * d.V / d.R);
  d.CY = CALC_CHECK((d.AY + d.BY) / 2 - d.DD * d.U / d.R);
  d.screen.CIRCLE(d.CX, d.CY, d.RR, PaletteIndex(d.CCC2), 1, 0, 0);
}

}  // namespace drill
