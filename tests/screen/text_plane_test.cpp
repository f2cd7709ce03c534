// The text plane: cells, cursor, colours, blanks, formats, and how it shows over the graphics.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>

#include "screen/headless_screen.h"
#include "screen/print_using.h"

namespace {

// The composed picture is the front end's business; a test looks at it through this.
struct Inspectable : scr::HeadlessScreen {
  using Screen::ComposedPixels;
};

// Pixels of the given colour in the 8 x 16 cell (column, row) of the composed picture.
int CellPixels(Inspectable& s, int column, int row, int colour) {
  // stride counts pixels rather than bytes, because it indexes the uint32_t array. Only the low 24
  // bits are compared with the palette. A full cell is 8 * 16 = 128 pixels.
  int stride = 0;
  const uint32_t* p = s.ComposedPixels(stride);
  int n = 0;
  for (int y = row * 16; y < row * 16 + 16; ++y)
    for (int x = column * 8; x < column * 8 + 8; ++x) n += (p[y * stride + x] & 0xFFFFFF) == scr::PaletteRgb(colour);
  return n;
}

// A two-byte character fills two cells, and the second reports "". PRINT keeps the cursor on its
// row until PRINT_end moves it to column 0 of the next row.
TEST(TextPlane, PrintPutsCharactersAtTheCursor) {
  scr::HeadlessScreen s;
  s.LOCATE(27, 3);
  s.PRINT("a\x82\x60" "b");
  EXPECT_EQ(s.TextAt(27, 3), "a");
  EXPECT_EQ(s.TextAt(28, 3), "\x82\x60");
  EXPECT_EQ(s.TextAt(29, 3), "") << "the second half of a two-byte character";
  EXPECT_EQ(s.TextAt(30, 3), "b");
  s.PRINT("c");  // no line end between prints
  EXPECT_EQ(s.TextAt(31, 3), "c");
  s.PRINT_end();
  s.PRINT("d");
  EXPECT_EQ(s.TextAt(0, 4), "d");
}

// A blank empties its cell. A blank on either half of a wide character empties both halves and
// leaves the neighbouring z alone.
TEST(TextPlane, BlanksClearCellsAndHalvesOfWideCharacters) {
  scr::HeadlessScreen s;
  s.LOCATE(0, 0);
  s.PRINT("xy\x82\x60z");
  s.LOCATE(0, 0);
  s.PRINT("  ");
  EXPECT_EQ(s.TextAt(0, 0), "");
  EXPECT_EQ(s.TextAt(1, 0), "");
  s.LOCATE(3, 0);
  s.PRINT(" ");  // the second half of the wide character
  EXPECT_EQ(s.TextAt(2, 0), "");
  EXPECT_EQ(s.TextAt(4, 0), "z");
}

// 1440 pixels in 8-pixel cells give columns 0-179, and 900 in 16-pixel cells give rows 0-55.
// PRINT_end on row 55 scrolls everything up one row. "last" moves to row 54, and the "b" that
// wrapped onto row 1 moves to row 0.
TEST(TextPlane, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  scr::HeadlessScreen s;
  s.LOCATE(179, 0);
  s.PRINT("ab");
  EXPECT_EQ(s.TextAt(179, 0), "a");
  EXPECT_EQ(s.TextAt(0, 1), "b");
  s.LOCATE(179, 2);
  s.PRINT("\x82\x60");  // a wide character never straddles the edge
  EXPECT_EQ(s.TextAt(179, 2), "");
  EXPECT_EQ(s.TextAt(0, 3), "\x82\x60");
  s.LOCATE(0, 55);
  s.PRINT("last");
  s.PRINT_end();
  s.PRINT("new");
  EXPECT_EQ(s.TextAt(0, 54), "l");
  EXPECT_EQ(s.TextAt(0, 55), "n");
  EXPECT_EQ(s.TextAt(0, 0), "b") << "row 1 moved up";
}

TEST(TextPlane, ClsClearsTheTextToo) {
  scr::HeadlessScreen s;
  s.LOCATE(5, 5);
  s.PRINT("q");
  s.CLS();
  EXPECT_EQ(s.TextAt(5, 5), "");
}

// PRINT_num writes the STR4_s text followed by a blank. 7 fills columns 0-2 as " 7 ", and -12
// fills 3-6 as "-12 ", so column 6 holds a blank, which reads as "". "##" with 3 gives " 3", and
// its leading blank leaves column 27 empty.
TEST(TextPlane, NumbersAndFormats) {
  scr::HeadlessScreen s;
  s.LOCATE(0, 0);
  s.PRINT_num(7);
  s.PRINT_num(-12);
  EXPECT_EQ(s.TextAt(1, 0), "7");
  EXPECT_EQ(s.TextAt(3, 0), "-");
  EXPECT_EQ(s.TextAt(5, 0), "2");
  EXPECT_EQ(s.TextAt(6, 0), "");
  s.LOCATE(27, 0);
  s.PRINT_USING("##", 3);
  EXPECT_EQ(s.TextAt(27, 0), "");
  EXPECT_EQ(s.TextAt(28, 0), "3");
}

// Each # is a digit place, filled right-aligned with blanks. A number too wide for its field gets
// a % prefix and is written in full. Rounding is half away from zero: the exact float 2.25 gives
// 2.3 and 2.5 gives 3. Text outside the field is copied unchanged.
TEST(PrintUsing, FieldsOfDigitPlaces) {
  struct Case {
    const char* format;
    float v;
    const char* want;
  } cases[] = {
      {"##", 3, " 3"},        {"##", 12, "12"},       {"##", 123, "%123"},  {"##", -5, "-5"},
      {"#.##", 3.14159f, "3.14"}, {"###.#", 2.25f, "  2.3"}, {"x=##!", 7, "x= 7!"}, {"no field", 1, "no field"},
      {"##", 2.5f, " 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(scr::FormatUsing(c.format, c.v), c.want) << c.format << " " << c.v;
}

// Cell (2,1) covers pixels x 16-23 and y 16-31, inside the box filled with colour 1. Text is drawn
// only into the composed picture, so PixelColour still reads 1 under the letters. Blanks bring
// back all 128 box pixels.
TEST(TextPlane, ShowsOverTheGraphicsWithoutTouchingThem) {
  Inspectable s;
  s.LINE(0, 0, 200, 100, 1, 2, 1);
  s.LOCATE(2, 1);
  s.PRINT("A");
  EXPECT_GT(CellPixels(s, 2, 1, 7), 8) << "default colour 7";
  EXPECT_GT(CellPixels(s, 2, 1, 1), 8) << "the box shows between the strokes";
  s.TEXT_COLOR(14);
  s.PRINT("B");
  EXPECT_GT(CellPixels(s, 3, 1, 14), 8);
  for (int y = 16; y < 32; ++y)
    for (int x = 16; x < 24; ++x) EXPECT_EQ(s.PixelColour(x, y), 1) << "the graphics keep their colour";
  s.LOCATE(2, 1);
  s.PRINT("  ");
  EXPECT_EQ(CellPixels(s, 2, 1, 1), 128) << "blanks clear text, never graphics";
  EXPECT_EQ(CellPixels(s, 3, 1, 1), 128);
}

// Pixel (15,15) lies inside the colour-12 figure drawn from (10,10) to (20,20). Cell (10,10)
// begins at x 80, y 160, and the two-byte character covers 16 x 16 pixels there. Cairo's stride is
// in bytes, hence the division by 4.
TEST(Png, WritesTheComposedPicture) {
  scr::HeadlessScreen s;
  s.LINE(10, 10, 20, 20, 12, 2, 12);
  s.LOCATE(10, 10);
  s.PRINT("\x81\xA1");  // ■ fills most of its cells
  const std::string path = ::testing::TempDir() + "screen_png_test.png";
  s.WritePng(path);
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 1440);
  EXPECT_EQ(cairo_image_surface_get_height(png), 900);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png));
  const int stride = cairo_image_surface_get_stride(png) / 4;
  EXPECT_EQ(data[15 * stride + 15] & 0xFFFFFF, scr::PaletteRgb(12));
  int text = 0;
  for (int y = 160; y < 176; ++y)
    for (int x = 80; x < 96; ++x) text += (data[y * stride + x] & 0xFFFFFF) == scr::PaletteRgb(7);
  EXPECT_GT(text, 50);
  cairo_surface_destroy(png);
  std::remove(path.c_str());
  EXPECT_THROW(s.WritePng("/nonexistent-dir/x.png"), std::runtime_error);
}

}  // namespace
