// Plots on the graph grid in graph units: a labelled point, the line y = AA x + BB cut to the
// square -10..10 as one stroke, and the same cut line as a row of KOSUU + 1 dots. The two
// line plots leave the cut ends in rows 1 to 4 of G_a, where the segment plot finds them.
#include <utility>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/figures/graph_units.h"
#include "screen/numtext.h"

namespace drill {

namespace {

constexpr float kEdge = 10;  // the square's sides, in graph units
constexpr int kLineColour = 15, kLabelColour = 5;

bool OnSide(float v) { return v >= -kEdge && v <= kEdge; }

void SetEnd(Drill& d, int row, float x, float y) {
  d.G_a(row, 1) = x;
  d.G_a(row, 2) = y;
}

// The ends where y = AA x + BB crosses the square. P1, P2 are its y at x = -10 and 10, P3,
// P4 its x at y = 10 and -10. A side crossing within the square (corners included) is an
// end; otherwise the end lies on the top or bottom line, the smaller x on the left: a line
// that misses the square gets its ends outside it. A level line never reaches the top or
// bottom: its ends are its side crossings, inside the square or not.
void CutEnds(Drill& d) {
  d.P1 = scr::CALC_CHECK(-kEdge * d.AA + d.BB);
  d.P2 = scr::CALC_CHECK(kEdge * d.AA + d.BB);
  if (d.AA == 0) {
    SetEnd(d, 3, -kEdge, d.P1);
    SetEnd(d, 4, kEdge, d.P2);
    return;
  }
  d.P3 = scr::CALC_CHECK((kEdge - d.BB) / d.AA);
  d.P4 = scr::CALC_CHECK((-kEdge - d.BB) / d.AA);
  if (OnSide(d.P1)) SetEnd(d, 3, -kEdge, d.P1);
  else if (d.P4 > d.P3) SetEnd(d, 3, d.P3, kEdge);
  else SetEnd(d, 3, d.P4, -kEdge);
  if (OnSide(d.P2)) SetEnd(d, 4, kEdge, d.P2);
  else if (d.P4 < d.P3) SetEnd(d, 4, d.P3, kEdge);
  else SetEnd(d, 4, d.P4, -kEdge);
}

// G(3,*), G(4,*): left and right end in graph units; G(1,*), G(2,*): their pixels.
void CutLineToSquare(Drill& d) {
  CutEnds(d);
  for (d.II = 1; d.II <= 2; ++d.II) {
    d.G_a(d.II, 1) = PixelX(d, d.G_a(d.II + 2, 1));
    d.G_a(d.II, 2) = PixelY(d, d.G_a(d.II + 2, 2));
  }
}

}  // namespace

void DrawLineLabel(Drill& d, float lift, bool number_first) {
  const int end = d.AA > 0 ? 2 : 1;
  d.X = d.G_a(end, 1) - 16;
  d.Y = scr::CALC_CHECK(d.G_a(end, 2) - 32 - 32 * lift);
  d.AA_s = number_first ? scr::STR4_s(d.G_a(3, 2)) + d.AAA_s : d.AAA_s;
  d.CCC1 = kLabelColour;
  DrawExpression(d);
}

void PlotGridPoint(Drill& d) {
  DrawCoordGrid(d);
  d.GX = PixelX(d, d.XG);
  d.GY = PixelY(d, d.YG);
  Disc(d, d.GX, d.GY, 4, PaletteIndex(d.CCC2));
  d.CCC1 = 15;
  d.X = d.GX - 16;
  d.Y = d.GY - 20;
  d.AA_s = d.AAA_s;
  DrawExpression(d);
}

void PlotLineSlopeIntercept(Drill& d) {
  DrawCoordGrid(d);
  CutLineToSquare(d);
  d.screen.LINE(d.G_a(1, 1), d.G_a(1, 2), d.G_a(2, 1), d.G_a(2, 2), kLineColour);
  DrawLineLabel(d, 0, false);
}

void PlotDottedLine(Drill& d) {
  CutLineToSquare(d);
  // Only the x values are put in order; the y values and the pixels stay.
  if (d.G_a(4, 1) < d.G_a(3, 1)) std::swap(d.G_a(3, 1), d.G_a(4, 1));
  d.GX5 = d.G_a(3, 1);
  d.GY5 = d.G_a(3, 2);
  // A count of 0 gives the one dot at the left end that any count below 1 gives, instead
  // of a division by zero.
  d.P1 = d.KOSUU == 0 ? 0 : scr::CALC_CHECK((d.G_a(4, 1) - d.G_a(3, 1)) / d.KOSUU);
  CountedPasses(d, d.KOSUU, [&d] {
    d.GX = PixelX(d, d.GX5);
    d.GY = PixelY(d, d.GY5);
    Disc(d, d.GX, d.GY, 0.5, kLineColour);
    d.GX5 = scr::CALC_CHECK(d.GX5 + d.P1);
    d.GY5 = scr::CALC_CHECK(d.GX5 * d.AA + d.BB);
  });
  DrawLineLabel(d, d.KASANARI, d.HYOUJI == 1);
}

}  // namespace drill
