#pragma once
// The drawing core: a 1440 x 900 Cairo image surface drawn without antialiasing, so that a
// pixel is a pixel. Every float coordinate becomes a whole pixel in ToPixel and nowhere else.
#include <cstdint>
#include <memory>
#include <vector>

#include "screen/screen.h"
#include "screen/touched_area.h"

typedef struct _cairo_surface cairo_surface_t;

namespace scr {

// The one rounding of a coordinate: to the nearest whole pixel (halves go right/down).
// Values far outside the screen are held at +-1e7 so that later integer arithmetic is safe.
int ToPixel(float v);

// Hands a Cairo surface back to Cairo.
struct ReleaseSurface {
  void operator()(cairo_surface_t* s) const;
};

// Pixel memory mapped and faulted in with one call, zero (black) from the start: touching
// a fresh 5 MB buffer page by page costs more than the rest of the program's start-up.
// Move-only.
class PixelMemory {
 public:
  PixelMemory() = default;
  explicit PixelMemory(size_t bytes);
  ~PixelMemory();
  PixelMemory(PixelMemory&& o) noexcept : p_(o.p_), n_(o.n_) { o.p_ = nullptr; o.n_ = 0; }
  PixelMemory& operator=(PixelMemory&& o) noexcept;
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;
  unsigned char* get() const { return p_; }

 private:
  unsigned char* p_ = nullptr;
  size_t n_ = 0;
};

// A 1440 x 900 surface of 0x00RRGGBB pixels.
class Canvas {
 public:
  Canvas();
  Canvas(Canvas&&) noexcept = default;
  Canvas& operator=(Canvas&&) noexcept = default;

  void Clear(int colour);
  // Integer-pixel primitives, clipped to the screen.
  void SetPixel(int x, int y, int colour);
  void FillRect(int x1, int y1, int x2, int y2, int colour);  // both corners included, any order
  void SetPixelRgb(int x, int y, uint32_t rgb);

  // The drills' shapes, in float coordinates.
  void Line(float x1, float y1, float x2, float y2, int colour, int style);
  void Box(float x1, float y1, float x2, float y2, int colour, int style);
  void FilledBox(float x1, float y1, float x2, float y2, int colour, int fill);
  void Ellipse(float cx, float cy, float r, float aspect, float start, float end, int colour,
               int fill);
  void Polyline(const std::vector<Pt>& points, int colour);
  void Polygon(const std::vector<Pt>& points, int colour, int fill);

  int PixelColour(int x, int y) const;  // -1 off screen
  uint32_t PixelRgb(int x, int y) const;
  const uint32_t* Data() const;
  uint32_t* Data();
  int StridePixels() const { return stride_; }
  // Copies the pixels into another canvas of the same size.
  void CopyTo(Canvas& target) const;
  // Copies the rows of the area that differ into target; whether any pixel differed.
  bool CopyChanges(Canvas& target, const PixelRect& area) const;
  void WritePng(const char* path) const;

 private:
  void PixelLine(int x1, int y1, int x2, int y2, int colour, int style);
  PixelMemory memory_;  // declared before the surface, so that it outlives it
  std::unique_ptr<cairo_surface_t, ReleaseSurface> surface_;
  uint32_t* data_ = nullptr;
  int stride_ = 0;
};

}  // namespace scr
