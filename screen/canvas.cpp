/*
 * Draws the drills' shapes into one fixed-size buffer of 0x00RRGGBB pixels in anonymous mapped
 * memory, which a Cairo image surface wraps without owning. Most primitives write the buffer
 * directly through data_ and stride_ and clip each pixel to the screen. Polygon alone fills
 * through Cairo, so the surface is marked dirty before and flushed after. Float coordinates become
 * pixels through ToPixel before any pixel work. CopyTo and CopyChanges move rows between canvases,
 * and WritePng saves the surface through Cairo.
 */
#include "screen/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/mman.h>

#include "screen/palette.h"

namespace scr {
namespace {

// Bound for coordinates and radii: a value held at 1e7 still leaves room in an int when the screen
// size is added or subtracted.
constexpr double kFarAway = 1e7;

// 16-pixel masks of the line styles, first pixel in the top bit.
uint16_t StyleMask(int style) {
  switch (style) {
    case kSparseDots: return 0x8888;  // one pixel in four
    case kBroken: return 0xF0F0;      // four on, four off
    default: return 0xFFFF;
  }
}

// Cuts the segment to the band around the screen (Liang-Barsky); false when nothing is left.
bool ClipToScreen(double& x1, double& y1, double& x2, double& y2) {
  // The band reaches two pixels before the first column and row and one past the last, so clipped
  // ends may still fall just off screen; SetPixelRgb drops those pixels.
  const double lo_x = -2, hi_x = kScreenWidth + 1, lo_y = -2, hi_y = kScreenHeight + 1;
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
  for (int i = 0; i < 4; ++i) {
    // A zero p means the segment runs parallel to that edge; it is wholly outside when its start
    // lies beyond it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // Negative p marks an entering edge and raises t0; positive p marks a leaving edge and lowers
    // t1. For example, x from -10000 to 10000 on row 5 gives t0 = 0.4999 and t1 = 0.57205, so x
    // runs from -2 to 1441.
    double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The far end is computed first because both ends are measured from the unclipped x1 and y1.
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = x1 + t0 * dx;
  y1 = y1 + t0 * dy;
  return true;
}

// An ellipse around a pixel centre, or the part of it that runs counter-clockwise as the
// screen shows it from one fraction of a turn to another. That part is kept as the same
// pixels seen the other way round: clockwise from the end to the start.
struct EllipsePart {
  double rx, ry;        // radii in pixels, at least half a pixel: a disc covers its centre
  bool whole;           // the whole curve (start equal to end, or a turn or more apart)
  double start, sweep;  // clockwise: fractions of a turn, start in [0, 1), sweep in (0, 1)

  // Nothing when a radius is not a finite number.
  static std::optional<EllipsePart> Of(float r, float aspect, float start, float end) {
    const double rx = std::fabs(static_cast<double>(r));
    const double ry = std::fabs(static_cast<double>(r) * aspect);
    if (!std::isfinite(rx) || !std::isfinite(ry)) return std::nullopt;
    EllipsePart p{std::clamp(rx, 0.5, kFarAway), std::clamp(ry, 0.5, kFarAway), false, end,
                  static_cast<double>(start) - end};
    p.whole = !std::isfinite(p.sweep) || p.sweep == 0 || std::fabs(p.sweep) >= 1;
    if (!p.whole) {
      // Subtracting the floor brings both into [0, 1), with negative values wrapping round.
      p.sweep -= std::floor(p.sweep);
      p.start -= std::floor(p.start);
    }
    return p;
  }
  bool Inside(long dx, long dy) const {
    const double u = dx / rx, v = dy / ry;
    // The small tolerance keeps pixels that lie exactly on the curve, such as dx equal to rx on
    // the axis, despite rounding in the division.
    return u * u + v * v <= 1 + 1e-9;
  }
  bool OnEdge(long dx, long dy) const {
    // A pixel is outline when any of its four neighbours falls outside the ellipse, which gives a
    // one-pixel edge. This test does not look at the arc's ends.
    return !Inside(dx + 1, dy) || !Inside(dx - 1, dy) || !Inside(dx, dy + 1) || !Inside(dx, dy - 1);
  }
  bool InArc(long dx, long dy) const {
    // The centre has no angle of its own, so it always belongs to the part.
    if (whole || (dx == 0 && dy == 0)) return true;
    // Dividing by the radii measures the angle on the unit circle, which matches how Ellipse
    // places the ends of the radii with cos and sin scaled by rx and ry.
    double a = std::atan2(dy / ry, dx / rx) / (2 * M_PI) - start;
    a -= std::floor(a);
    // Angles just below a full turn count as the start, so a pixel lying on the start ray is not
    // lost to rounding.
    return a <= sweep + 1e-9 || a >= 1 - 1e-9;
  }
};

}  // namespace

int ToPixel(float v) {
  // Halves round up: 2.5 gives 3 and -2.5 gives -2.
  double d = std::floor(static_cast<double>(v) + 0.5);
  // NaN becomes -1e7, a position far off screen, so nothing is drawn there.
  if (std::isnan(d)) return static_cast<int>(-kFarAway);
  return static_cast<int>(std::clamp(d, -kFarAway, kFarAway));
}

void ReleaseSurface::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

PixelMemory::PixelMemory(size_t bytes) : n_(bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                 -1, 0);
  if (p == MAP_FAILED) throw std::runtime_error("cannot allocate the drawing surface");
  p_ = static_cast<unsigned char*>(p);
}

PixelMemory::~PixelMemory() {
  if (p_) munmap(p_, n_);
}

// The target's own mapping is released before it takes over o's mapping, and o is left empty so
// its destructor unmaps nothing.
PixelMemory& PixelMemory::operator=(PixelMemory&& o) noexcept {
  if (this != &o) {
    if (p_) munmap(p_, n_);
    p_ = o.p_;
    n_ = o.n_;
    o.p_ = nullptr;
    o.n_ = 0;
  }
  return *this;
}

Canvas::Canvas() {
  // Cairo may pad each row, so rows are always addressed as y * stride_ and never as y *
  // kScreenWidth.
  const int stride_bytes = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, kScreenWidth);
  // The memory is in place before the surface is created over it.
  memory_ = PixelMemory(static_cast<size_t>(stride_bytes) * kScreenHeight);
  surface_.reset(cairo_image_surface_create_for_data(
      memory_.get(), CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight, stride_bytes));
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create the drawing surface");
  data_ = reinterpret_cast<uint32_t*>(memory_.get());
  stride_ = stride_bytes / 4;
  if (PaletteRgb(0) != 0) Clear(0);  // fresh memory is already black
}

const uint32_t* Canvas::Data() const { return data_; }
uint32_t* Canvas::Data() { return data_; }

void Canvas::Clear(int colour) {
  uint32_t rgb = PaletteRgb(colour);
  // The fill goes row by row and writes only the visible width, so the row padding is left alone.
  for (int y = 0; y < kScreenHeight; ++y) std::fill_n(data_ + y * stride_, kScreenWidth, rgb);
}

void Canvas::SetPixelRgb(int x, int y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  data_[y * stride_ + x] = rgb;
}

void Canvas::SetPixel(int x, int y, int colour) { SetPixelRgb(x, y, PaletteRgb(colour)); }

void Canvas::FillRect(int x1, int y1, int x2, int y2, int colour) {
  // The corners are put in order and then clipped. A rectangle wholly off screen ends with x1 > x2
  // or y1 > y2 and draws nothing.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  uint32_t rgb = PaletteRgb(colour);
  for (int y = y1; y <= y2; ++y) std::fill(data_ + y * stride_ + x1, data_ + y * stride_ + x2 + 1, rgb);
}

int Canvas::PixelColour(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return -1;
  return PaletteIndex(data_[y * stride_ + x]);
}

uint32_t Canvas::PixelRgb(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  // The top byte is masked off because RGB24 leaves it unused.
  return data_[y * stride_ + x] & 0xFFFFFF;
}

void Canvas::PixelLine(int x1, int y1, int x2, int y2, int colour, int style) {
  // A line of absurd length is cut to the screen first, so that it costs no more than a short one.
  if (std::max(std::abs(static_cast<long>(x2) - x1), std::abs(static_cast<long>(y2) - y1)) > 8192) {
    double a = x1, b = y1, c = x2, d = y2;
    if (!ClipToScreen(a, b, c, d)) return;
    x1 = static_cast<int>(std::lround(a));
    y1 = static_cast<int>(std::lround(b));
    x2 = static_cast<int>(std::lround(c));
    y2 = static_cast<int>(std::lround(d));
  }
  const uint16_t mask = StyleMask(style);
  const uint32_t rgb = PaletteRgb(colour);
  // Bresenham's algorithm with dy kept negative, so a single error term decides both steps.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int step = 0;; ++step) {
    // The mask repeats every 16 steps and starts afresh at the top bit on each call. With 0xF0F0,
    // steps 0-3 draw and steps 4-7 skip.
    if (mask & (0x8000 >> (step & 15))) SetPixelRgb(x1, y1, rgb);
    // The endpoint is drawn before the loop stops, so both ends are included and a zero-length
    // line sets one pixel.
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    // When both tests pass, the step is diagonal.
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Canvas::Line(float x1, float y1, float x2, float y2, int colour, int style) {
  PixelLine(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), colour, style);
}

void Canvas::Box(float x1, float y1, float x2, float y2, int colour, int style) {
  int a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
  if (a > c) std::swap(a, c);
  if (b > d) std::swap(b, d);
  // A solid box is drawn as four one-pixel spans. A styled box goes round through its corners, so
  // its pattern restarts on each side.
  if (style == kSolid) {
    FillRect(a, b, c, b, colour);
    FillRect(a, d, c, d, colour);
    FillRect(a, b, a, d, colour);
    FillRect(c, b, c, d, colour);
    return;
  }
  PixelLine(a, b, c, b, colour, style);
  PixelLine(c, b, c, d, colour, style);
  PixelLine(c, d, a, d, colour, style);
  PixelLine(a, d, a, b, colour, style);
}

void Canvas::FilledBox(float x1, float y1, float x2, float y2, int colour, int fill) {
  int a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
  if (a > c) std::swap(a, c);
  if (b > d) std::swap(b, d);
  FillRect(a, b, c, d, colour);
  // The inner fill needs at least one pixel between the borders. With a = 0 and c = 2, only column
  // 1 is filled.
  if (fill >= 0 && c - a >= 2 && d - b >= 2) FillRect(a + 1, b + 1, c - 1, d - 1, fill);
}

void Canvas::Polyline(const std::vector<Pt>& points, int colour) {
  // A single point still shows as one pixel; an empty list draws nothing.
  if (points.size() == 1) SetPixel(ToPixel(points[0].x), ToPixel(points[0].y), colour);
  for (size_t i = 1; i < points.size(); ++i)
    Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour, kSolid);
}

void Canvas::Polygon(const std::vector<Pt>& points, int colour, int fill) {
  if (points.empty()) return;
  cairo_surface_t* s = surface_.get();
  // Cairo is told that the buffer changed behind its back before it draws.
  cairo_surface_mark_dirty(s);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  uint32_t rgb = PaletteRgb(fill);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
  // Vertices on pixel centres: a pixel is filled when its centre lies inside.
  for (const Pt& p : points) cairo_line_to(cr, ToPixel(p.x) + 0.5, ToPixel(p.y) + 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  // The flush completes Cairo's drawing before the outline below writes the buffer directly.
  cairo_surface_flush(s);
  std::vector<Pt> ring = points;
  // Repeating the first point closes the outline.
  ring.push_back(points.front());
  Polyline(ring, colour);
}

void Canvas::Ellipse(float cx, float cy, float r, float aspect, float start, float end,
                     int colour, int fill) {
  const std::optional<EllipsePart> part = EllipsePart::Of(r, aspect, start, end);
  if (!part) return;
  const int px = ToPixel(cx), py = ToPixel(cy);
  // A bounding box clipped to the screen limits the loop to the visible pixels, even when a radius
  // is near 1e7.
  const long reach_x = static_cast<long>(part->rx), reach_y = static_cast<long>(part->ry);
  const long x_lo = std::max<long>(px - reach_x, 0), x_hi = std::min<long>(px + reach_x, kScreenWidth - 1);
  const long y_lo = std::max<long>(py - reach_y, 0), y_hi = std::min<long>(py + reach_y, kScreenHeight - 1);
  const uint32_t line_rgb = PaletteRgb(colour), fill_rgb = PaletteRgb(fill);
  for (long y = y_lo; y <= y_hi; ++y) {
    for (long x = x_lo; x <= x_hi; ++x) {
      const long dx = x - px, dy = y - py;
      if (!part->Inside(dx, dy) || !part->InArc(dx, dy)) continue;
      // Outline pixels take the line colour even when there is no fill.
      if (part->OnEdge(dx, dy)) data_[y * stride_ + x] = line_rgb;
      else if (fill >= 0) data_[y * stride_ + x] = fill_rgb;
    }
  }
  // Only a filled part that is not the whole curve gets its two radii drawn.
  if (part->whole || fill < 0) return;
  // A sector is closed by its two radii.
  for (double f : {part->start, part->start + part->sweep}) {
    const double a = 2 * M_PI * f;
    PixelLine(px, py, ToPixel(static_cast<float>(px + part->rx * std::cos(a))),
              ToPixel(static_cast<float>(py + part->ry * std::sin(a))), colour, kSolid);
  }
}

void Canvas::CopyTo(Canvas& target) const {
  // Each row copies only the visible width, using each canvas's own stride.
  for (int y = 0; y < kScreenHeight; ++y)
    std::memcpy(target.data_ + y * target.stride_, data_ + y * stride_, kScreenWidth * 4);
}

bool Canvas::CopyChanges(Canvas& target, const PixelRect& area) const {
  const PixelRect r = area.OnScreen();
  if (r.Empty()) return false;
  // The byte count includes both end columns of the clipped area.
  const size_t bytes = static_cast<size_t>(r.x2 - r.x1 + 1) * 4;
  bool changed = false;
  for (int y = r.y1; y <= r.y2; ++y) {
    const uint32_t* from = data_ + y * stride_ + r.x1;
    uint32_t* to = target.data_ + y * target.stride_ + r.x1;
    // A row that already matches is not written and does not count as a change.
    if (std::memcmp(from, to, bytes) == 0) continue;
    std::memcpy(to, from, bytes);
    changed = true;
  }
  return changed;
}

void Canvas::WritePng(const char* path) const {
  // The surface is marked dirty so Cairo sees the pixels that were written directly.
  cairo_surface_mark_dirty(surface_.get());
  // errno is cleared first so that a stale value is never reported as the reason.
  errno = 0;
  cairo_status_t st = cairo_surface_write_to_png(surface_.get(), path);
  if (st == CAIRO_STATUS_SUCCESS) return;
  // Cairo says only that writing failed; the system's reason tells the user what to mend.
  const char* why = st == CAIRO_STATUS_WRITE_ERROR && errno != 0 ? std::strerror(errno) : cairo_status_to_string(st);
  throw std::runtime_error(std::string("cannot write ") + path + ": " + why);
}

}  // namespace scr
