// Lines drawn as runs of small dots so close together (5001 over 20 units) that they read
// as one stroke: the general line AA x + BB y = CC, the upright line x = CC, and the line
// y = AA x + BB solid between AA1 and AA2 and dotted beyond, out to the square's sides.
// The caller draws the grid first. Every pass of a run is computed, also where its dot lies
// outside the frame, and the running coordinate grows by adding the step, in single
// precision, so that the error of each addition carries on.
#include <algorithm>
#include <utility>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/figures/graph_units.h"

namespace drill {

namespace {

constexpr float kEdge = 10;
constexpr float kDensePasses = 5000;  // steps over the length of a solid line
constexpr float kDotsPerUnit = 5;     // the dotted extensions: one dot every 0.2 units
constexpr float kExtensionStep = 0.2f;
constexpr int kUprightColour = 15, kLabelColour = 5;

// One run of dots from (GX5, GY5): P1 is added to the running coordinate at every pass and
// the other one follows from the line. Only the coordinate named by `test_x` is held
// against the frame; a dot outside it in the other direction is drawn all the same.
struct DotRun {
  bool along_x;  // x runs (else y)
  bool test_x;   // a dot is drawn when GX1 <= GX <= GX2 (else GY1 <= GY <= GY2)
  float radius;
  float (*other)(const Drill& d, float running);
};

void MakeDotRun(Drill& d, const DotRun& run) {
  const int colour = PaletteIndex(d.CCC2);
  float& running = run.along_x ? d.GX5 : d.GY5;
  float& other = run.along_x ? d.GY5 : d.GX5;
  CountedPasses(d, d.HABA, [&] {
    d.GX = PixelX(d, d.GX5);
    d.GY = PixelY(d, d.GY5);
    const bool inside = run.test_x ? d.GX1 <= d.GX && d.GX <= d.GX2 : d.GY1 <= d.GY && d.GY <= d.GY2;
    if (inside) Disc(d, d.GX, d.GY, run.radius, colour);
    running = scr::CALC_CHECK(running + d.P1);
    other = scr::CALC_CHECK(run.other(d, running));
  });
}

const DotRun kUprightRun{false, true, 1, [](const Drill& d, float) { return d.CC / d.AA; }};
const DotRun kSlopedRun{true, false, 0.5f,
                        [](const Drill& d, float x) { return (-d.AA * x + d.CC) / d.BB; }};
const DotRun kVerticalRun{false, false, 1, [](const Drill& d, float) { return d.X1; }};
const DotRun kSegmentRun{true, false, 1, [](const Drill& d, float x) { return d.AA * x + d.BB; }};

// The label of the first two routines stands under the frame at the y axis, whatever the line.
void DrawLabelBelowFrame(Drill& d) {
  d.X = d.GX0;
  d.Y = d.GY2 + 16;
  d.AA_s = d.AAA_s;
  d.CCC1 = kLabelColour;
  DrawExpression(d);
}

// Part of y = AA x + BB from x = `from`, HABA steps of `step`.
void SegmentRun(Drill& d, float from, float step) {
  d.GX5 = from;
  d.GY5 = scr::CALC_CHECK(d.AA * d.GX5 + d.BB);
  d.P1 = step;
  MakeDotRun(d, kSegmentRun);
}

}  // namespace

void PlotLineGeneral(Drill& d) {
  d.X1 = -kEdge;
  d.HABA = kDensePasses;
  if (d.BB != 0) {
    d.Y1 = scr::CALC_CHECK((-d.AA * d.X1 + d.CC) / d.BB);
    d.GX5 = d.X1;
    d.GY5 = d.Y1;
    d.P1 = 2 * kEdge / d.HABA;
    MakeDotRun(d, kSlopedRun);
  } else if (d.AA != 0) {  // AA = BB = 0 is no line: the label alone is drawn
    d.GX5 = scr::CALC_CHECK(d.CC / d.AA);
    d.GY5 = -kEdge;
    d.P1 = 2 * kEdge / d.HABA;
    MakeDotRun(d, kUprightRun);
  }
  DrawLabelBelowFrame(d);
}

void PlotVerticalLine(Drill& d) {
  d.X1 = d.CC;
  d.Y1 = -kEdge;
  d.X4 = d.CC;
  d.Y4 = kEdge;
  d.HABA = kDensePasses;
  d.GX5 = d.X1;
  d.GY5 = d.Y1;
  d.P1 = (d.Y4 - d.Y1) / d.HABA;
  d.CCC2 = kUprightColour;
  MakeDotRun(d, kVerticalRun);
  DrawLabelBelowFrame(d);
}

void PlotSegmentWithExtensions(Drill& d) {
  if (d.AA2 < d.AA1) std::swap(d.AA1, d.AA2);
  // Both ends are held in the square: an end beyond it on the far side would stretch an
  // extension without limit (1E30 never ends).
  d.AA1 = std::clamp(d.AA1, -kEdge, kEdge);
  d.AA2 = std::clamp(d.AA2, -kEdge, kEdge);
  d.X1 = d.AA1;
  d.X2 = d.AA2;
  d.HABA = kDensePasses;
  SegmentRun(d, d.X1, scr::CALC_CHECK((d.X2 - d.X1) / d.HABA));
  d.HABA = scr::CALC_CHECK(kDotsPerUnit * (d.X1 + kEdge));
  SegmentRun(d, -kEdge, kExtensionStep);
  d.HABA = scr::CALC_CHECK(kDotsPerUnit * (kEdge - d.X2));
  SegmentRun(d, d.X2, kExtensionStep);
  DrawLineLabel(d, d.KASANARI, d.HYOUJI == 1);
}

}  // namespace drill
