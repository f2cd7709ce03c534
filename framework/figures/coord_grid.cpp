// The graph grid: x and y from -10 to 10 at 16 px a unit around (800, 340), broken unit
// lines, solid axes and solid lines at +-5, with the axis names and numbers. Drawing it sets
// the figure frame through which every grid routine maps graph units to pixels. Nothing is
// cleared first: the grid is drawn over whatever the screen shows.
#include <iterator>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/figures/graph_units.h"
#include "framework/state/drill.h"

namespace drill {

namespace {

constexpr float kCentreX = 800, kCentreY = 340;
constexpr float kHalfSide = 160;
constexpr float kUnit = 16;
constexpr int kUnitColour = 10, kAxisColour = 3;

// A text of the grid, its pen given from the frame centre.
struct GridText {
  const char* text;
  int colour;
  float dx, dy;
};

// Drawn before the +-5 lines, so that these cross the cells of "-5" and "5". In the number
// row the last digit of each number stands in the cell that starts on its unit line.
const GridText kAxisTexts[] = {
    {"X", 9, kHalfSide + 16, 0},
    {"-10   -5    0    5   10", 13, -kHalfSide - 32, 0},
};

// Drawn last; each number's cells sit 8 px above its line and end at the y axis.
const GridText kYAxisTexts[] = {
    {"Y", 9, 0, -kHalfSide - 24},
    {"10", 13, -16, -kHalfSide - 8},
    {"5", 13, 0, -88},
    {"-5", 13, -16, 72},
    {"-10", 13, -32, kHalfSide - 8},
};

void DrawTexts(Drill& d, const GridText* begin, const GridText* end) {
  for (const GridText* t = begin; t != end; ++t) {
    d.CCC1 = static_cast<float>(t->colour);
    d.X = d.GX0 + t->dx;
    d.Y = d.GY0 + t->dy;
    d.AA_s = t->text;
    DrawExpression(d);
  }
}

// The 21 vertical and then the 21 horizontal unit lines, the frame's edges among them.
void DrawUnitLines(Drill& d) {
  for (d.II = 0; d.II <= 20; ++d.II) {
    const float x = d.GX1 + kUnit * d.II;
    d.screen.LINE(x, d.GY1, x, d.GY2, kUnitColour, 0, -1, scr::kBroken);
  }
  for (d.II = 0; d.II <= 20; ++d.II) {
    const float y = d.GY1 + kUnit * d.II;
    d.screen.LINE(d.GX1, y, d.GX2, y, kUnitColour, 0, -1, scr::kBroken);
  }
}

void DrawFiveLines(Drill& d) {
  const float five = 5 * kUnit;
  d.screen.LINE(d.GX1 + five, d.GY1, d.GX1 + five, d.GY2, kUnitColour);
  d.screen.LINE(d.GX0 + five, d.GY1, d.GX0 + five, d.GY2, kUnitColour);
  d.screen.LINE(d.GX1, d.GY1 + five, d.GX2, d.GY1 + five, kUnitColour);
  d.screen.LINE(d.GX1, d.GY0 + five, d.GX2, d.GY0 + five, kUnitColour);
}

}  // namespace

void DrawCoordGrid(Drill& d) {
  SetFigureFrame(d, kCentreX, kCentreY, kHalfSide);
  DrawUnitLines(d);
  d.screen.LINE(d.GX0, d.GY1, d.GX0, d.GY2, kAxisColour);
  d.screen.LINE(d.GX1, d.GY0, d.GX2, d.GY0, kAxisColour);
  DrawTexts(d, std::begin(kAxisTexts), std::end(kAxisTexts));
  DrawFiveLines(d);
  DrawTexts(d, std::begin(kYAxisTexts), std::end(kYAxisTexts));
}

}  // namespace drill
