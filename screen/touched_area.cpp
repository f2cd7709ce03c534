#include "screen/touched_area.h"

#include <algorithm>
#include <cmath>

#include "screen/screen.h"
#include "screen/canvas.h"
#include "screen/glyph_text.h"

namespace scr {
namespace {

constexpr double kFarAway = 1e7;  // as far as ToPixel ever places a point

// A rounded pixel coordinate moved by an offset, held where int arithmetic stays safe.
int Offset(int base, double by) {
  return static_cast<int>(std::clamp(base + by, -2 * kFarAway, 2 * kFarAway));
}

PixelRect Around(int x1, int y1, int x2, int y2, int margin) {
  return {std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
          std::max(y1, y2) + margin};
}

}  // namespace

void PixelRect::Add(const PixelRect& r) {
  if (r.Empty()) return;
  if (Empty()) {
    *this = r;
    return;
  }
  x1 = std::min(x1, r.x1);
  y1 = std::min(y1, r.y1);
  x2 = std::max(x2, r.x2);
  y2 = std::max(y2, r.y2);
}

PixelRect PixelRect::OnScreen() const {
  return {std::max(x1, 0), std::max(y1, 0), std::min(x2, kScreenWidth - 1),
          std::min(y2, kScreenHeight - 1)};
}

PixelRect PixelRect::Whole() { return {0, 0, kScreenWidth - 1, kScreenHeight - 1}; }

PixelRect LineArea(float x1, float y1, float x2, float y2) {
  return Around(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), 1);
}

// The curve, the fill and a sector's radii all stay within the radii from the rounded centre.
PixelRect EllipseArea(float cx, float cy, float r, float aspect) {
  const double rx = std::fabs(static_cast<double>(r));
  const double ry = std::fabs(static_cast<double>(r) * aspect);
  if (!std::isfinite(rx) || !std::isfinite(ry)) return PixelRect::Whole();
  const int px = ToPixel(cx), py = ToPixel(cy);
  return {Offset(px, -rx - 2), Offset(py, -ry - 2), Offset(px, rx + 2), Offset(py, ry + 2)};
}

PixelRect PointsArea(const std::vector<Pt>& points) {
  PixelRect area;
  for (const Pt& p : points) {
    const int x = ToPixel(p.x), y = ToPixel(p.y);
    area.Add(Around(x, y, x, y, 1));
  }
  return area;
}

// No character advances more than 8 pixels per byte at factor 1, nor stands higher than 16.
PixelRect TextArea(float x, float y, size_t bytes, float hx, float hy) {
  if (bytes == 0) return {};
  const int left = ToPixel(x), top = ToPixel(y);
  const double width = 8.0 * ScaleOf(hx).times * static_cast<double>(bytes);
  const double height = 16.0 * ScaleOf(hy).times;
  return {left - 1, top - 1, Offset(left, width + 1), Offset(top, height + 1)};
}

}  // namespace scr
