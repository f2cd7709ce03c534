#pragma once
// Where a drawing operation may have changed pixels: a rectangle around everything it can
// reach, so that a waiting program whose picture did not really change (a cursor drawn and
// erased again) does not send the whole screen to the window on every poll.
#include <cstddef>
#include <vector>

namespace scr {

struct Pt;

// Whole pixels, both corners included; empty while x1 > x2 or y1 > y2.
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

  bool Empty() const { return x1 > x2 || y1 > y2; }
  void Add(const PixelRect& r);  // grows to cover r as well
  PixelRect OnScreen() const;    // the part that lies on the screen
  static PixelRect Whole();      // every pixel of the screen
};

// The areas of LINE (any mode and style), CIRCLE, CONNECT and SYMBOL, taken before rounding
// and widened by a pixel so that no rounding can leave a changed pixel outside.
PixelRect LineArea(float x1, float y1, float x2, float y2);
PixelRect EllipseArea(float cx, float cy, float r, float aspect);
PixelRect PointsArea(const std::vector<Pt>& points);
PixelRect TextArea(float x, float y, size_t bytes, float hx, float hy);

}  // namespace scr
