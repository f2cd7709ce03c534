#include "screen/screen.h"

#include <cmath>

#include "screen/canvas.h"
#include "screen/errors.h"
#include "screen/glyph_text.h"
#include "screen/key_names.h"
#include "screen/numtext.h"
#include "screen/palette.h"
#include "screen/print_using.h"
#include "screen/text_plane.h"
#include "screen/trace_text.h"

namespace scr {

Screen::Screen()
    : canvas_(std::make_unique<Canvas>()), text_(std::make_unique<TextPlane>()) {}

Screen::~Screen() = default;

void Screen::Record(const std::string& line) {
  if (trace_) trace_(line);
}

void Screen::SetTraceSink(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }

// The window always shows one pixel per unit and fills the display: nothing to set.
void Screen::SETMAPMODE(int, int) {}
void Screen::MAXIMIZEWINDOW(int) {}

void Screen::COLOR(int background) {
  background_ = background;
  Record(TraceLine("COLOR").Int(background).str());
}

void Screen::CLS(int) {
  canvas_->Clear(background_);
  text_->Clear();
  Touch(PixelRect::Whole());
  TouchText();
  Record("CLS");
}

void Screen::LINE(float x1, float y1, float x2, float y2, int colour, int mode, int fill,
                  int style) {
  Record(TraceLine("LINE").Num(x1).Num(y1).Num(x2).Num(y2).Int(colour).Int(mode).Int(fill).Int(style).str());
  if (mode == 1) canvas_->Box(x1, y1, x2, y2, colour, style);
  else if (mode == 2) canvas_->FilledBox(x1, y1, x2, y2, colour, fill);
  else canvas_->Line(x1, y1, x2, y2, colour, style);
  current_ = {x2, y2};
  Touch(LineArea(x1, y1, x2, y2));
}

void Screen::LINE_TO(float x2, float y2, int colour, int mode, int fill, int style) {
  LINE(current_.x, current_.y, x2, y2, colour, mode, fill, style);
}

void Screen::POINT(float x, float y) { current_ = {x, y}; }

void Screen::CIRCLE(float cx, float cy, float r, int colour, float aspect, float start,
                    float end, int fill) {
  Record(TraceLine("CIRCLE").Num(cx).Num(cy).Num(r).Int(colour).Num(aspect).Num(start).Num(end).Int(fill).str());
  canvas_->Ellipse(cx, cy, r, aspect, start, end, colour, fill);
  Touch(EllipseArea(cx, cy, r, aspect));
}

void Screen::CONNECT(const std::vector<Pt>& points, int colour, int fill) {
  TraceLine line("POLY");
  line.Int(colour).Int(fill);
  for (const Pt& p : points) line.Num(p.x).Num(p.y);
  Record(line.str());
  if (fill >= 0) canvas_->Polygon(points, colour, fill);
  else canvas_->Polyline(points, colour);
  Touch(PointsArea(points));
}

void Screen::SYMBOL(float x, float y, const std::string& text, float hx, float hy, int colour,
                    int mode) {
  Record(TraceLine("TEXT").Num(x).Num(y).Num(hx).Num(hy).Int(colour).Text(text).str());
  DrawGlyphText(*canvas_, ToPixel(x), ToPixel(y), text, hx, hy, colour, mode);
  Touch(TextArea(x, y, text.size(), hx, hy));
}

void Screen::LOCATE(int column, int row) { text_->Locate(column, row); }

void Screen::PrintText(const std::string& text) {
  Record(TraceLine("PRINT").Int(text_->Column()).Int(text_->Row()).Int(text_->Colour()).Text(text).str());
  text_->Print(text);
  TouchText();
}

void Screen::PRINT(const std::string& text) { PrintText(text); }

void Screen::PRINT_num(float v) { PrintText(STR4_s(v) + " "); }

void Screen::PRINT_end() { text_->NewLine(); }

void Screen::PRINT_USING(const std::string& format, float v) {
  PrintText(FormatUsing(format, v));
}

void Screen::TEXT_COLOR(int colour) { text_->SetColour(NormalColour(colour)); }

void Screen::KEY(int n, const std::string& text) {
  if (n >= 1 && n <= 12) fkeys_[n] = text;
}

void Screen::Touch(const PixelRect& area) {
  touched_.Add(area);
  dirty_ = true;
}

void Screen::TouchText() {
  text_touched_ = true;
  dirty_ = true;
}

// A cursor drawn and erased again between two reads leaves the picture as it was shown:
// only a picture that really differs goes to the front end.
void Screen::ShowChanges() {
  if (!dirty_) return;
  dirty_ = false;
  // Printed text always goes out, at once (the first picture among them): the comparison
  // that follows then only keeps shown_ in step.
  const bool printed = text_touched_;
  text_touched_ = false;
  if (printed) Present();
  if (!shown_) shown_ = std::make_unique<Canvas>();
  const bool drawn = canvas_->CopyChanges(*shown_, touched_);
  touched_ = PixelRect{};
  if (drawn && !printed) Present();
}

// The key's text, or "" for a function key that has none assigned: such a key gives nothing.
std::string Screen::Deliver(const Input& in) {
  const bool function_key = in.function_key >= 1 && in.function_key <= 12;
  const std::string& text = function_key ? fkeys_[in.function_key] : in.text;
  if (text.empty()) return "";
  last_poll_empty_ = false;
  Record(TraceLine("KEY").Text(function_key ? FunctionKeyLabel(in.function_key) : KeyLabel(text[0])).str());
  pending_ = text.substr(1);
  return text.substr(0, 1);
}

// The next key that gives text, "" when none is waiting (after the front end's brief rest
// when wait_briefly). A key that gives nothing is passed over.
std::string Screen::ReadKey(bool wait_briefly) {
  for (;;) {
    const Input in = NextInput(wait_briefly);
    if (in.kind == Poll::Closed) throw WindowClosed{};
    if (in.kind != Poll::Key) return "";
    std::string key = Deliver(in);
    if (!key.empty()) return key;
    wait_briefly = false;
  }
}

std::string Screen::INKEY_s() {
  if (!pending_.empty()) {
    std::string c = pending_.substr(0, 1);
    pending_.erase(0, 1);
    return c;
  }
  std::string key = ReadKey(false);
  if (!key.empty()) return key;
  ShowChanges();
  if (last_poll_empty_) {
    // Two empty reads in a row: the program waits for a key, so the front end may rest.
    key = ReadKey(true);
    if (!key.empty()) return key;
  }
  last_poll_empty_ = true;
  return "";
}

void Screen::Idle() {
  pending_.clear();
  for (;;) {
    Input in = NextInput(false);
    if (in.kind == Poll::Closed) throw WindowClosed{};
    if (in.kind == Poll::None) break;
  }
  ShowChanges();
  if (NextInput(true).kind == Poll::Closed) throw WindowClosed{};
}

std::string Screen::TIME_s() { return ClockText(); }

void Screen::RANDOMIZE(int seed) { rng_.seed(static_cast<std::mt19937::result_type>(seed)); }

float Screen::RND() {
  if (scripted_next_ < scripted_.size()) return scripted_[scripted_next_++];
  return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

float Screen::RND_INT(float k, float b) {
  double r = RND();
  return static_cast<float>(std::floor(r * static_cast<double>(k) + static_cast<double>(b)));
}

void Screen::ScriptRandom(std::vector<float> values) {
  scripted_ = std::move(values);
  scripted_next_ = 0;
}

int Screen::PixelColour(int x, int y) const { return canvas_->PixelColour(x, y); }

std::string Screen::TextAt(int column, int row) const { return text_->At(column, row); }

const uint32_t* Screen::ComposedPixels(int& stride_pixels) {
  if (text_->Empty()) {  // the usual case: nothing to lay over the graphics
    stride_pixels = canvas_->StridePixels();
    return canvas_->Data();
  }
  if (!composed_) composed_ = std::make_unique<Canvas>();
  canvas_->CopyTo(*composed_);
  text_->DrawOver(*composed_);
  stride_pixels = composed_->StridePixels();
  return composed_->Data();
}

void Screen::WritePng(const std::string& path) const {
  if (text_->Empty()) {
    canvas_->WritePng(path.c_str());
    return;
  }
  Canvas picture;
  canvas_->CopyTo(picture);
  text_->DrawOver(picture);
  picture.WritePng(path.c_str());
}

}  // namespace scr
