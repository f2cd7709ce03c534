// Points of a construction and the labels placed against them: the foot of a perpendicular
// (marked with a dot), the crossing of two lines, a point on the bisector of an angle (it
// replaces point A, ready for the next construction), and a label on the far side of a point,
// beside a point, or on a bisector. Labels go through DrawExpression at a pen centred by
// their number of characters.
#include <optional>

#include "framework/display/display.h"
#include "framework/figures/figures.h"
#include "framework/figures/geometry_units.h"
#include "framework/figures/graph_units.h"
#include "screen/cp932.h"

namespace drill {

using scr::CALC_CHECK;

namespace {

constexpr float kUprightSlope = 1000;  // the slope left for an upright line
constexpr int kFootColour = 15;
constexpr float kFootRadius = 2;

// The line through (x0, y0) and (x1, y1) as a slope and an intercept, in this order: a level
// line (equal points included) has slope 0 and its y; an upright line gets the slope 1000,
// its intercept is left alone, and its x is given back.
std::optional<float> LineForm(float x0, float y0, float x1, float y1, float& slope, float& intercept) {
  if (y1 == y0) {
    slope = 0;
    intercept = y0;
  } else if (x1 == x0) {
    slope = kUprightSlope;
    return x0;
  } else {
    slope = CALC_CHECK((y1 - y0) / (x1 - x0));
    intercept = CALC_CHECK(y0 - slope * x0);
  }
  return std::nullopt;
}

// Direction angles of the two rays from (ZX0, ZY0) in HH1, HH2 and their mean in HHP; a
// negative ITI turns it half a turn. The mean points into the angle swept counter-clockwise
// from the smaller direction to the larger, the larger of the two angles when they differ
// by more than PI.
void BisectorDirection(Drill& d) {
  d.HH1 = DirectionAngle(d, d.ZX0, d.ZY0, d.ZX1, d.ZY1);
  d.HH2 = DirectionAngle(d, d.ZX0, d.ZY0, d.ZX2, d.ZY2);
  d.HHP = CALC_CHECK((d.HH1 + d.HH2) / 2);
  if (d.ITI < 0) d.HHP = CALC_CHECK(d.HHP - d.PI);
}

// How LabelBesidePoint moves the pen from the point: by LEM characters and YITI steps.
struct BesideRow {
  float iti;
  float x_per_char, x_shift;  // X + x_per_char LEM + x_shift
  float y_shift, y_per_step;  // Y + y_shift + y_per_step YITI
};
constexpr BesideRow kBesideRows[] = {
    {1, -8, 0, -12, -8},   // centred above, pen 12 px up; YITI raises it
    {2, -8, 0, -4, 8},     // centred, pen 4 px up; YITI lowers it
    {3, -16, -2, 0, -8},   // left of the point, its last cell ending 2 px before it
};
constexpr BesideRow kBesideRight = {0, 0, 2, 0, -8};  // any other ITI: right of the point

}  // namespace

void DropPerpendicular(Drill& d) {
  d.AA1 = CALC_CHECK((d.BY - d.AY) / (d.BX - d.AX));
  d.BB1 = CALC_CHECK(d.AY - d.AA1 * d.AX);
  d.AA2 = CALC_CHECK(-1 / d.AA1);
  d.BB2 = CALC_CHECK(d.CY - d.AA2 * d.CX);
  d.EX = CALC_CHECK(-(d.BB1 - d.BB2) / (d.AA1 - d.AA2));
  d.EY = CALC_CHECK((d.AA1 * d.BB2 - d.AA2 * d.BB1) / (d.AA1 - d.AA2));
}

void FootOfPerpendicular(Drill& d) {
  if (d.AX == d.BX) {  // upright, and A equal to B
    d.EX = d.AX;
    d.EY = d.CY;
  } else if (d.AY == d.BY) {
    d.EX = d.CX;
    d.EY = d.AY;
  } else {
    DropPerpendicular(d);
  }
  Disc(d, d.EX, d.EY, kFootRadius, kFootColour);
}

// The slope 1000 only marks an upright line in A1 or A2; whether a line is upright is kept
// apart, so a true slope of 1000 crosses an upright line. Lines of equal slope (parallel,
// both upright, or one line twice) leave AX2 and AY2 as they were, with KOUTEN 0.
void IntersectLines(Drill& d) {
  const std::optional<float> ab_x = LineForm(d.AX, d.AY, d.BX, d.BY, d.A1, d.B1);
  const std::optional<float> cd_x = LineForm(d.CX, d.CY, d.DX, d.DY, d.A2, d.B2);
  const bool parallel = ab_x ? cd_x.has_value() : !cd_x && d.A2 == d.A1;
  d.KOUTEN = parallel ? 0 : 1;
  if (parallel) return;
  if (ab_x) {
    d.AX2 = *ab_x;
    d.AY2 = CALC_CHECK(d.A2 * d.AX2 + d.B2);
  } else if (cd_x) {
    d.AX2 = *cd_x;
    d.AY2 = CALC_CHECK(d.A1 * d.AX2 + d.B1);
  } else {
    d.AX2 = CALC_CHECK(-(d.B2 - d.B1) / (d.A2 - d.A1));
    d.AY2 = CALC_CHECK((-d.A1 * (d.B2 - d.B1) + d.B1 * (d.A2 - d.A1)) / (d.A2 - d.A1));
  }
}

void LabelOppositePoint(Drill& d) {
  d.HH1 = DirectionAngle(d, d.ZX0, d.ZY0, d.ZX1, d.ZY1);
  if (d.HH1 < 0) d.HH1 = CALC_CHECK(2 * d.PI + d.HH1);
  else if (d.HH1 >= 2 * d.PI) d.HH1 = CALC_CHECK(d.HH1 - 2 * d.PI);
  d.LEM = static_cast<float>(scr::KLEN(d.AA_s));
  PointAt(d.ZX0, d.ZY0, d.NAGASA, CALC_CHECK(d.HH1 + d.PI), d.X, d.Y);
  // Half a cell per character left and half a cell up: the label's cells centred there.
  d.X = CALC_CHECK(d.X - 8 * d.LEM);
  d.Y = CALC_CHECK(d.Y - 8);
  DrawExpression(d);
}

void LabelBesidePoint(Drill& d) {
  d.LEM = static_cast<float>(scr::KLEN(d.AA_s));
  BesideRow row = kBesideRight;
  for (const BesideRow& r : kBesideRows)
    if (d.ITI == r.iti) {
      row = r;
      break;
    }
  d.X = CALC_CHECK(d.X + row.x_per_char * d.LEM + row.x_shift);
  d.Y = CALC_CHECK(d.Y + row.y_shift + row.y_per_step * d.YITI);
  DrawExpression(d);
}

void BisectorPoint(Drill& d) {
  BisectorDirection(d);
  PointAt(d.ZX0, d.ZY0, d.NAGASA, d.HHP, d.AX, d.AY);
}

void LabelOnBisector(Drill& d) {
  BisectorDirection(d);
  PointAt(d.ZX0, d.ZY0, d.NAGASA, d.HHP, d.X, d.Y);
  d.LEM = static_cast<float>(scr::KLEN(d.AA_s));
  // Centred on the bisector point, with no lift, then shifted by XITI, YITI px (down for a
  // positive YITI).
  d.X = CALC_CHECK(d.X - 8 * d.LEM + d.XITI);
  d.Y = CALC_CHECK(d.Y + d.YITI);
  DrawExpression(d);
}

}  // namespace drill
