// Direction angles and the marks that rest on them: the angle of a ray in radians and
// degrees, the square mark of a right angle at the foot of a perpendicular, arcs or a sector
// marking the angle between two rays, and a dotted half-ellipse over a segment.
#include <cmath>

#include "framework/display/colour.h"
#include "framework/figures/figures.h"
#include "framework/figures/geometry_units.h"
#include "framework/figures/graph_units.h"

namespace drill {

using scr::CALC_CHECK;

namespace {

constexpr float kArcSpacing = 5;  // px between the arcs of an angle mark
constexpr int kFootColour = 15;
constexpr float kFootRadius = 3, kArchDotRadius = 0.5f;

// x and upward signs of a right-angle mark from its quadrant ITI (1 up right, 2 up left,
// 3 down left, anything else down right).
struct Quadrant {
  float iti, x_sign, up_sign;
};
constexpr Quadrant kQuadrants[] = {{1, 1, 1}, {2, -1, 1}, {3, -1, -1}};
constexpr Quadrant kOtherQuadrant = {0, 1, -1};

void SetQuadrantSigns(Drill& d) {
  Quadrant q = kOtherQuadrant;
  for (const Quadrant& row : kQuadrants)
    if (d.ITI == row.iti) {
      q = row;
      break;
    }
  d.ITI1 = q.x_sign;
  d.ITI2 = q.up_sign;
}

// The mark on an upright or level line: a square of side NAGASA with its corner at (x, y),
// on the side that ITI1 and ITI2 give.
void SquareOnAxes(Drill& d, float x, float y) {
  const float up = CALC_CHECK(y - d.ITI2 * d.NAGASA);
  const float side = CALC_CHECK(x + d.ITI1 * d.NAGASA);
  d.AX1 = x;
  d.AY1 = up;
  d.BX1 = side;
  d.BY1 = up;
  d.CX1 = side;
  d.CY1 = y;
}

// The mark on a sloping line, at the foot E of the perpendicular from C. The sine gives x and
// the cosine y (y downward), so E + n (sin f, cos f) lies in direction f - pi/2: the first
// side points a quarter turn on from the direction towards A per step of ITI. ITI itself
// turns the mark, so 0 acts as 4 and a fraction turns it part of a quarter.
void SquareAtFoot(Drill& d) {
  DropPerpendicular(d);
  DirectionAngle(d, d.EX, d.EY, d.AX, d.AY);
  const float n = d.NAGASA;
  const float f = CALC_CHECK((d.ITI + 2) * d.PI / 2 + d.HHP);
  const float diagonal = scr::SQR(CALC_CHECK(2 * n * n));
  auto corner = [&](float distance, float angle, float& x, float& y) {
    x = CALC_CHECK(d.EX + distance * scr::SIN(angle));
    y = CALC_CHECK(d.EY + distance * scr::COS(angle));
  };
  corner(n, f, d.AX1, d.AY1);
  corner(n, CALC_CHECK(f + d.PI / 2), d.CX1, d.CY1);
  corner(diagonal, CALC_CHECK(f + d.PI / 4), d.BX1, d.BY1);
  Disc(d, d.EX, d.EY, kFootRadius, kFootColour);
}

// The fraction of a turn, clockwise on the screen from the rightward direction, of a ray of
// direction angle `angle`: rightward 1, upward 0.75. The screen's arcs run counter-clockwise
// from the first such value to the second.
float TurnFraction(const Drill& d, float angle) { return CALC_CHECK(1 - angle / (2 * d.PI)); }

void ArchDot(Drill& d) {
  d.HH = CALC_CHECK(d.II * d.PI / 180);
  d.ZX3 = CALC_CHECK(d.ZX2 + d.RR * scr::COS(d.HH));
  d.ZY3 = CALC_CHECK(d.ZY2 - ((d.TAKASA * 16) / d.RR) * d.RR * scr::SIN(d.HH));
  d.ZX1 = d.ZX3;
  d.ZY1 = d.ZY3;
  VectorAngle(d);
  d.R = scr::SQR(CALC_CHECK((d.ZX3 - d.ZX0) * (d.ZX3 - d.ZX0) + (d.ZY3 - d.ZY0) * (d.ZY3 - d.ZY0)));
  // The unrotated point turned about P0 by the segment's direction.
  PointAt(d.ZX0, d.ZY0, d.R, CALC_CHECK(d.H + d.HHP), d.ZX, d.ZY);
  Disc(d, d.ZX, d.ZY, kArchDotRadius, PaletteIndex(d.CCC2));
}

}  // namespace

// The sum is evaluated whole and stored once: a ray a hair below the rightward direction
// then gives a value above 2 PI, where adding in single steps would round it down onto 2 PI.
float DirectionAngle(Drill& d, float x0, float y0, float x1, float y1) {
  d.PI = kFigurePi;
  if (y0 != y1) {
    const double turn = (y0 > y1 ? 1.0 : 3.0) * d.PI / 2;
    const double slope = (static_cast<double>(x1) - x0) / (static_cast<double>(y1) - y0);
    d.HHP = CALC_CHECK(static_cast<float>(turn + std::atan(slope)));
  } else {
    d.HHP = x0 < x1 ? 0 : d.PI;
  }
  return d.HHP;
}

void VectorAngle(Drill& d) {
  DirectionAngle(d, d.ZX0, d.ZY0, d.ZX1, d.ZY1);
  d.HH = CALC_CHECK(d.HHP * 180 / d.PI);
}

void DrawRightAngleMark(Drill& d) {
  SetQuadrantSigns(d);
  if (d.AX == d.BX) SquareOnAxes(d, d.AX, d.CY);  // upright, and A equal to B
  else if (d.AY == d.BY) SquareOnAxes(d, d.CX, d.AY);
  else SquareAtFoot(d);
  const int colour = PaletteIndex(d.CCC2);
  d.screen.LINE(d.AX1, d.AY1, d.BX1, d.BY1, colour);
  d.screen.LINE(d.BX1, d.BY1, d.CX1, d.CY1, colour);
}

void DrawAngleArc(Drill& d) {
  d.HH1 = TurnFraction(d, DirectionAngle(d, d.ZX0, d.ZY0, d.ZX1, d.ZY1));
  d.HH2 = TurnFraction(d, DirectionAngle(d, d.ZX0, d.ZY0, d.ZX2, d.ZY2));
  if (d.HONSU > 6) d.HONSU = 1;
  if (d.HONSU > 0) {
    const int colour = PaletteIndex(d.CCC3);
    CountedMarks(d, d.HONSU, [&] {
      d.NAGASA1 = CALC_CHECK(d.NAGASA + kArcSpacing * (d.II - 1));
      d.screen.CIRCLE(d.ZX0, d.ZY0, d.NAGASA1, colour, 1, d.HH1, d.HH2);
    });
  } else {
    d.screen.CIRCLE(d.ZX0, d.ZY0, d.NAGASA, PaletteIndex(d.CCC2), 1, d.HH1, d.HH2, PaletteIndex(d.CCC3));
  }
}

void DrawDottedArch(Drill& d) {
  d.CX = CALC_CHECK(d.ZX1 - d.ZX0);
  d.CY = CALC_CHECK(d.ZY1 - d.ZY0);
  d.RR = CALC_CHECK(scr::SQR(CALC_CHECK(d.CX * d.CX + d.CY * d.CY)) / 2);
  if (d.RR == 0) return;  // P0 equal to P1: no segment to stand on
  // The ellipse stands unrotated over a segment as long running rightward from P0; each dot
  // is then turned about P0 by the segment's direction H.
  d.ZX2 = CALC_CHECK(d.ZX0 + d.RR);
  d.ZY2 = d.ZY0;
  VectorAngle(d);
  d.H = d.HHP;
  if (d.HOUKOU > 0) {
    d.D1 = 180;
    d.D2 = 360;
  } else {
    d.D1 = 0;
    d.D2 = 180;
  }
  const float last = d.D2, step = d.HABA;
  d.II = d.D1;
  while (true) {
    ArchDot(d);
    // A step too small to move the parameter (0, or 1E-6 at 180) would never reach the end.
    const float next = CALC_CHECK(d.II + step);
    if (next == d.II) break;
    d.II = next;
    if (step > 0 ? d.II > last : d.II < last) break;
  }
}

}  // namespace drill
