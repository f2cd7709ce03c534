#pragma once
// The screen runtime the drills draw and read keys through. The drawing operations, the text
// plane, the function keys, the clock and the random numbers live here once; a front end
// (WindowScreen: SDL2 window; HeadlessScreen: key script, fixed clock, PNG, trace) supplies
// only key input, showing the picture and the time of day.
//
// Coordinates are logical pixels of the 1440 x 900 screen, origin top left, y down, passed as
// float and rounded once in the drawing core. Colours are palette indexes 0-15.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "screen/touched_area.h"

namespace scr {

constexpr int kScreenWidth = 1440;
constexpr int kScreenHeight = 900;

struct Pt {
  float x, y;
};

// Line styles of LINE.
constexpr int kSolid = 0;
constexpr int kSparseDots = 1;
constexpr int kBroken = 2;  // the grid's unit lines

class Canvas;     // drawing core (Cairo image surface)
class TextPlane;  // 8 x 16 character cells over the graphics

class Screen {
 public:
  Screen();
  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Window set-up: one unit is one pixel, the window fills the display.
  void SETMAPMODE(int window, int mode);
  void MAXIMIZEWINDOW(int window);

  void COLOR(int background);
  void CLS(int mode = 0);  // clears graphics and text plane to the background colour

  // mode 0 line, 1 outlined box, 2 filled box (border in colour, inside in fill, or in colour
  // when fill is -1). style kSolid, kSparseDots or kBroken. Box corners in any order, off screen clipped.
  void LINE(float x1, float y1, float x2, float y2, int colour, int mode = 0, int fill = -1,
            int style = kSolid);
  // LINE without a first point: from the current graphics point (POINT, or the end of the last line).
  void LINE_TO(float x2, float y2, int colour, int mode = 0, int fill = -1, int style = kSolid);
  void POINT(float x, float y);

  // Circle or ellipse: r is the horizontal radius, r * aspect the vertical one (aspect =
  // height / width). start and end are fractions of a full turn counted clockwise as the
  // screen shows it from 3 o'clock (6 o'clock 0.25, 9 o'clock 0.5, 12 o'clock 0.75, and 3
  // o'clock again at 1); the curve runs counter-clockwise as the screen shows it from start
  // to end (1 to 0.75 is the upper right quarter), so that an angle mark covers the angle
  // from its first ray to its second. An end equal to the start (0 and 0) or a whole turn or
  // more from it (0 and 1) draws the whole curve.
  // fill >= 0 fills the disc, or the sector between start and end, in that colour; a sector
  // is closed by its two radii in colour. The centre is rounded to a pixel; a radius below
  // one pixel still covers that pixel.
  void CIRCLE(float cx, float cy, float r, int colour, float aspect = 1, float start = 0,
              float end = 1, int fill = -1);
  // Open polyline through the points; with fill >= 0 a polygon bordered in colour, filled in fill.
  void CONNECT(const std::vector<Pt>& points, int colour, int fill = -1);

  // CP932 text with its top left at (x, y). hx, hy: whole size factors (0 = half size, advancing
  // like 1). mode 1 draws the glyph pixels only; 0 first fills the character cells with colour 0.
  void SYMBOL(float x, float y, const std::string& text, float hx, float hy, int colour,
              int mode = 1);

  // Text plane: 180 columns x 56 rows of 8 x 16 cells; default colour 7.
  void LOCATE(int column, int row);
  void PRINT(const std::string& text);  // PRINT.str: no line end
  void PRINT_num(float v);              // PRINT.num: STR4$ followed by a blank
  void PRINT_end();                     // PRINT.end: line end
  void PRINT_USING(const std::string& format, float v);  // "#" digit places, "." point
  void TEXT_COLOR(int colour);

  // Function keys 1-12 yield the given text as if typed (other numbers are ignored).
  void KEY(int n, const std::string& text);
  // The waiting key as a string ("" when none). Throws WindowClosed when the window closes;
  // the headless screen throws ScriptExhausted once its script is used up and polling goes on.
  std::string INKEY_s();
  // One turn of a loop that waits for nothing but the window's close button (the error
  // screen): keeps the window responsive, discards keys, shows the picture, sleeps briefly.
  // Throws WindowClosed (headless: at {Close}, or ScriptExhausted after the idle limit).
  void Idle();

  std::string TIME_s();  // "HH:MM:SS"
  void RANDOMIZE(int seed);
  float RND();
  // INT(RND*k+b) computed in double precision, so that it never reaches b+k.
  float RND_INT(float k, float b);
  // Tests: hand RND these values in order (then the seeded generator again).
  void ScriptRandom(std::vector<float> values);

  // Inspection: colour index of the graphics at a pixel (-1 off screen; the text plane is not
  // part of it), the text plane, PNG of what is shown (graphics with the text plane over it).
  int PixelColour(int x, int y) const;
  std::string TextAt(int column, int row) const;  // CP932 character in a cell ("" empty)
  void WritePng(const std::string& path) const;
  // Receive one trace line per operation (tab-separated, UTF-8, no line end).
  void SetTraceSink(std::function<void(const std::string&)> sink);

 protected:
  enum class Poll { Key, None, Closed };
  struct Input {
    Poll kind = Poll::None;
    std::string text;      // printable text (one byte each) for Poll::Key
    int function_key = 0;  // 1-12 when a function key was pressed
  };
  // Next input event without waiting; wait_briefly allows the front end to sleep until the
  // next event or about 50 ms (the window does; the headless screen never sleeps).
  virtual Input NextInput(bool wait_briefly) = 0;
  // Show the picture (graphics + text plane). The screen calls it when a read finds no key
  // and the picture differs from what was last shown; a front end may call it any time.
  virtual void Present() = 0;
  virtual std::string ClockText() = 0;
  // The composed picture (graphics with the text plane drawn over it) as 0x00RRGGBB pixels.
  const uint32_t* ComposedPixels(int& stride_pixels);

 private:
  void Record(const std::string& line);
  void Touch(const PixelRect& area);
  void TouchText();
  void ShowChanges();
  std::string Deliver(const Input& in);
  std::string ReadKey(bool wait_briefly);
  void PrintText(const std::string& text);
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Canvas> composed_;  // what ComposedPixels hands out
  std::unique_ptr<Canvas> shown_;     // the graphics as last shown
  std::unique_ptr<TextPlane> text_;
  std::function<void(const std::string&)> trace_;
  std::string fkeys_[13];
  std::string pending_;  // bytes of a multi-byte key text still to hand out
  bool dirty_ = true;          // drawn on since the picture was last shown
  PixelRect touched_ = PixelRect::Whole();  // where the graphics may differ from shown_
  bool text_touched_ = true;               // printed on since last shown (or never shown)
  bool last_poll_empty_ = false;
  int background_ = 0;
  Pt current_{0, 0};
  std::mt19937 rng_;
  std::vector<float> scripted_;
  size_t scripted_next_ = 0;
};

// Palette: 0 black, 1 blue, 2 red, 3 magenta, 4 green, 5 cyan, 6 yellow, 7 white, 8 grey,
// 9-15 the bright forms of 1-7, as 0xRRGGBB.
uint32_t PaletteRgb(int colour);

}  // namespace scr
