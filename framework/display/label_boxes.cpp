// Boxed labels: an expression drawn inside a filled rectangle, hexagon or ellipse, with an
// optional bullet at the left end; the pen then stands at the shape's right edge. The shape
// only ever grows to fit its text, and stays grown in HABA and TATE.
#include <vector>

#include "framework/display/char_walk.h"
#include "framework/display/colour.h"
#include "framework/display/display.h"
#include "framework/display/markers.h"
#include "framework/state/drill.h"
#include "screen/numtext.h"

namespace drill {

namespace {

enum class Shape { Rectangle, Hexagon, Oval };

constexpr float kCell = 16;
constexpr float kTextLine = 18;       // a box 18 high has its text line at its top edge
constexpr float kFractionHeight = 32;
constexpr float kFractionLimit = 30;  // 30 and 31 are tall enough for a fraction
constexpr float kTextHeight = 16;
constexpr float kHexTip = 8;
constexpr float kTallBullet = 36;

// Text width in cells, into LT; A_s is left as given.
void MeasureLabel(Drill& d) {
  d.N1 = static_cast<float>(walk::Find(d.A_s, marker::kFraction));
  if (d.N1 != 0) {
    d.LT = 0;
    MeasureExprWidth(d);
    return;
  }
  StripMarkup(d);
  d.LT = static_cast<float>(walk::Count(d.A_s));
  d.A_s = d.AA_s;
}

void FitShape(Drill& d) {
  if (kCell * d.LT > d.HABA) d.HABA = kCell * (d.LT + 1);
  if (d.N1 != 0) {
    if (d.TATE < kFractionLimit) d.TATE = kFractionHeight;
  } else if (d.LT != 0 && d.TATE < kTextHeight) {
    d.TATE = kTextHeight;
  }
  d.LT1 = (d.HABA - kCell * d.LT) / 2;
  d.Y2 = d.Y1 + scr::INT((d.TATE - kTextLine) / 2);
  d.Y3 = d.Y1 + d.TATE;
}

// The hexagon's points, each the one before moved by a step: left tip, bottom corners,
// right tip, top corners, left tip again.
std::vector<scr::Pt> HexagonPoints(const Drill& d) {
  const float half = d.TATE / 2, flat = d.HABA - 2 * kHexTip;
  const scr::Pt steps[] = {{kHexTip, half}, {flat, 0},    {kHexTip, -half},
                           {-kHexTip, -half}, {-flat, 0}, {-kHexTip, half}};
  std::vector<scr::Pt> points{{d.X1, d.Y1 + half}};
  for (const scr::Pt& s : steps) points.push_back({points.back().x + s.x, points.back().y + s.y});
  return points;
}

// Returns false when there is no shape to draw (an ellipse of width 0 has no aspect ratio).
bool DrawShape(Drill& d, Shape shape) {
  const int border = PaletteIndex(d.CCC2), fill = PaletteIndex(d.CCC3);
  switch (shape) {
    case Shape::Rectangle:
      d.screen.LINE(d.X1, d.Y1, d.X1 + d.HABA, d.Y3, border, 2, fill);
      return true;
    case Shape::Hexagon:
      d.screen.CONNECT(HexagonPoints(d), border, fill);
      return true;
    case Shape::Oval:
      if (d.HABA == 0) return false;
      d.screen.CIRCLE(d.X1 + d.HABA / 2, d.Y1 + d.TATE / 2, d.HABA / 2, border, d.TATE / d.HABA, 0, 1,
                      fill);
      return true;
  }
  return false;
}

float BulletDiameter(const Drill& d, Shape shape) {
  if (d.TATE < kTallBullet) return 8;
  return shape == Shape::Rectangle ? 12 : 16;
}

void DrawBullet(Drill& d) {
  d.screen.CIRCLE(d.X1 + d.N2 / 2, (d.Y1 + d.Y3) / 2, d.N2 / 2, PaletteIndex(d.CCC2), 1, 0, 1,
                  PaletteIndex(d.CCC4));
}

// The label is drawn by the renderer, which may come back here for a boxed character: the
// corner and width of this box are kept locally so that the inner box cannot move our pen.
void DrawLabel(Drill& d, Shape shape) {
  d.X1 = d.X;
  d.Y1 = d.Y;
  d.AA_s = d.A_s;
  MeasureLabel(d);
  FitShape(d);
  const bool drawn = DrawShape(d, shape);
  d.N2 = BulletDiameter(d, shape);
  d.CCC4 = d.CCC3 == 3 ? 5 : 3;
  if (d.NAKA == -1 && drawn) DrawBullet(d);
  const float x1 = d.X1, y1 = d.Y1, width = d.HABA, height = d.TATE, cells = d.LT;
  d.X = d.X1 + d.LT1 + 2;
  d.Y = d.Y2;
  DrawExpression(d);
  d.X1 = x1;
  d.Y1 = y1;
  d.HABA = width;
  d.TATE = height;
  d.LT = cells;
  d.X = x1 + width;
  d.Y = y1;
  d.NAKA = 1;
}

}  // namespace

void DrawLabelBox(Drill& d) { DrawLabel(d, Shape::Rectangle); }
void DrawLabelHexBox(Drill& d) { DrawLabel(d, Shape::Hexagon); }
void DrawLabelOval(Drill& d) { DrawLabel(d, Shape::Oval); }

}  // namespace drill
