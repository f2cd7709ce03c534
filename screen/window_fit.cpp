/*
 * Places the picture from the smaller of the width and height ratios, so it fits both ways, and
 * centres it.
 */
#include "screen/window_fit.h"

#include <algorithm>

#include "screen/screen.h"

namespace scr {

PictureFit FitPicture(int window_w, int window_h) {
  const double fit = std::min(static_cast<double>(window_w) / kScreenWidth,
                              static_cast<double>(window_h) / kScreenHeight);
  PictureFit p;
  // At a ratio of 1 or more the scale is cut to a whole number: a 3000 x 1900 window gives 2.08
  // and scale 2, so a 2880 x 1800 picture at (60, 50).
  if (fit >= 1) {
    p.scale = static_cast<int>(fit);
    p.w = kScreenWidth * p.scale;
    p.h = kScreenHeight * p.scale;
  } else {
    p.w = std::max(1, static_cast<int>(kScreenWidth * fit));
    p.h = std::max(1, static_cast<int>(kScreenHeight * fit));
  }
  p.x = (window_w - p.w) / 2;
  p.y = (window_h - p.h) / 2;
  return p;
}

}  // namespace scr
