#pragma once
// Where the 1440 x 900 picture stands in a window of any size.

namespace scr {

struct PictureFit {
  int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in the window; the rest is black
  int scale = 0;                   // whole-number magnification, 0 when scaled down to fit
};

// At the largest whole-number scale that fits, centred; in a window smaller than the screen,
// scaled down to fit (a 1366 x 768 laptop shows the whole picture), centred.
PictureFit FitPicture(int window_w, int window_h);

}  // namespace scr
