// Glyphs of the three fonts drawn where they belong, at every size, and the JIS look-up.
#include <gtest/gtest.h>

#include <string>

#include "screen/errors.h"
#include "screen/fonts.h"
#include "screen/headless_screen.h"

namespace {

// Checks text drawing through SYMBOL on the headless screen, with full-width, one-byte and
// half-width kana glyphs each placed in its cell at every size factor and in each drawing mode.
// Also checks the Shift JIS to JIS conversion used to look glyphs up, and the startup error raised
// when a font file is missing. The Glyphs fixture counts pixels of one colour in a rectangle, and
// All counts over 0..300 x 0..200, which takes in every glyph these tests draw, so comparing the
// two shows whether anything fell outside a cell.
TEST(ShiftJis, ToJisCodeIsArithmetic) {
  struct Case {
    unsigned lead, trail;
    int jis;
  } cases[] = {
      {0x81, 0x40, 0x2121},  // ideographic space
      {0x82, 0x60, 0x2341},  // Ａ
      {0x82, 0xA0, 0x2422},  // あ
      {0x88, 0x9F, 0x3021},  // 亜
      {0x9F, 0xFC, 0x5E7E},
      {0xE0, 0x40, 0x5F21},
      {0xEA, 0xA4, 0x7426},  // the last kanji of JIS X 0208
      {0x87, 0x40, 0x2D21},  // ① (row 13)
      {0x41, 0x41, 0},
      {0x82, 0x7F, 0},
      {0xFA, 0x40, 0},  // IBM extension kanji lie outside JIS X 0208
  };
  // A result of 0 marks bytes with no JIS X 0208 code: a one-byte lead, a trail of 0x7F, or a lead
  // of 0xFA.
  for (const Case& c : cases) EXPECT_EQ(scr::ShiftJisToJis(c.lead, c.trail), c.jis) << std::hex << c.lead << c.trail;
}

TEST(Fonts, MissingFileNamesTheFileAndThePackage) {
  try {
    // The StartupError message must name both the path and the package, on a single line.
    scr::RequireFontFile("/nonexistent/shnmk16.pcf.gz", "xfonts-shinonome");
    FAIL() << "no error for a missing font";
  } catch (const scr::StartupError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("/nonexistent/shnmk16.pcf.gz"), std::string::npos) << m;
    EXPECT_NE(m.find("xfonts-shinonome"), std::string::npos) << m;
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
  }
  // The fallback font must exist where the tests run for this call to pass.
  EXPECT_NO_THROW(scr::RequireFontFile(scr::kFallbackFontPath, "fonts-unifont"));
}

struct Glyphs : ::testing::Test {
  scr::HeadlessScreen s;
  int Count(int x1, int y1, int x2, int y2, int c) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += s.PixelColour(x, y) == c;
    return n;
  }
  int All(int c) const { return Count(0, 0, 300, 200, c); }
};

// Each character drawn at (100, 50) colours pixels only inside its cell.
TEST_F(Glyphs, EachFontDrawsInsideItsCell) {
  struct Case {
    const char* name;
    std::string text;
    int width;
  } cases[] = {
      {"full-width A", "\x82\x60", 16},    {"one-byte A", "A", 8},
      {"half-width kana a", "\xB1", 8},    {"circled digit one", "\x87\x40", 16},
      {"IBM extension kanji", "\xFA\x5C", 16}, {"kanji", "\x88\x9F", 16},
  };
  for (const Case& c : cases) {
    s.CLS();
    // Factors 1 and 1 give a cell 16 rows tall (50..65), 8 pixels wide for one-byte and half-width
    // characters and 16 for two-byte ones.
    s.SYMBOL(100, 50, c.text, 1, 1, 14);
    int inside = Count(100, 50, 100 + c.width - 1, 65, 14);
    EXPECT_GT(inside, 8) << c.name;
    // Every pixel of colour 14 on the screen must lie inside the cell.
    EXPECT_EQ(All(14), inside) << c.name << " draws outside its cell";
  }
}

TEST_F(Glyphs, BackslashCodeShowsTheYenSign) {
  s.SYMBOL(0, 0, "\\", 1, 1, 15);
  int widest_row = 0;
  // Byte 0x5C is drawn as the yen sign, so at least one row holds a bar five pixels wide.
  for (int y = 0; y < 16; ++y) widest_row = std::max(widest_row, Count(0, y, 7, y, 15));
  EXPECT_GE(widest_row, 5) << "the yen sign has horizontal bars; a backslash has none";
}

TEST_F(Glyphs, OneAndTwoByteCharactersAdvanceByTheirWidth) {
  // The cells follow one another: one-byte A at 100..107, full-width A at 108..123, and A again at
  // 124..131.
  s.SYMBOL(100, 50, "A\x82\x60" "A", 1, 1, 15);
  EXPECT_GT(Count(100, 50, 107, 65, 15), 0);
  EXPECT_GT(Count(108, 50, 123, 65, 15), 0);
  EXPECT_GT(Count(124, 50, 131, 65, 15), 0);
  EXPECT_EQ(All(15), Count(100, 50, 131, 65, 15));
}

TEST_F(Glyphs, WholeFactorsMagnifyEachPixel) {
  s.SYMBOL(100, 50, "A", 1, 1, 15);
  s.SYMBOL(200, 50, "AA", 2, 3, 14);
  // Factors 2 and 3 make each glyph pixel a 2 x 3 block, six times the pixels per character, and
  // two characters make twelve times as many as the single A at factor 1.
  EXPECT_EQ(All(14), 12 * All(15)) << "two characters of six times the pixels";
  EXPECT_EQ(All(14), Count(200, 50, 231, 97, 14)) << "two cells of 16 x 48";
  EXPECT_GT(Count(216, 50, 231, 97, 14), 0) << "the second character starts 16 pixels on";
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(s.PixelColour(100 + x, 50 + y) == 15, s.PixelColour(200 + 2 * x + 1, 50 + 3 * y + 2) == 14);
}

TEST_F(Glyphs, FactorZeroDrawsHalfSizeAndAdvancesLikeOne) {
  // At factor 0 a full-width glyph is drawn 8 x 8, but the pen still moves 16 pixels, as at factor
  // 1.
  s.SYMBOL(100, 50, "\x82\x60\x82\x60", 0, 0, 11);
  EXPECT_GT(Count(100, 50, 107, 57, 11), 0);
  EXPECT_GT(Count(116, 50, 123, 57, 11), 0) << "the second character starts 16 pixels on";
  EXPECT_EQ(All(11), Count(100, 50, 107, 57, 11) + Count(116, 50, 123, 57, 11));
  s.CLS();
  // The space moves the pen 8 and the digit is drawn 4 x 8 at 108..111.
  s.SYMBOL(100, 50, " 7", 0, 0, 11);  // a progress-bar cell number
  EXPECT_EQ(Count(100, 50, 107, 57, 11), 0);
  EXPECT_GT(Count(108, 50, 111, 57, 11), 0);
  EXPECT_EQ(All(11), Count(108, 50, 111, 57, 11));
}

TEST_F(Glyphs, ModeZeroClearsTheCellsFirst) {
  s.LINE(90, 40, 150, 80, 15, 2, 15);
  // Mode 0 clears each cell to colour 0 before drawing: the space's cell (100..107) and the
  // full-width cell (108..123) lose all the white, but x 124 and row 66 lie outside the cells and
  // keep it.
  s.SYMBOL(100, 50, " \x82\x60", 1, 1, 14, 0);
  EXPECT_EQ(Count(100, 50, 123, 65, 15), 0);
  EXPECT_GT(Count(108, 50, 123, 65, 0), 0);
  EXPECT_GT(Count(108, 50, 123, 65, 14), 0);
  EXPECT_EQ(s.PixelColour(124, 50), 15);
  EXPECT_EQ(s.PixelColour(100, 66), 15);
  s.SYMBOL(100, 70, " ", 1, 1, 14, 1);
  // In mode 1 the space draws nothing, so the white of rows 70..80 in its 8 columns stays: 8 x 11
  // pixels.
  EXPECT_EQ(Count(100, 70, 107, 80, 15), 8 * 11) << "mode 1 leaves the background";
}

TEST_F(Glyphs, FractionalPositionsRoundToAPixel) {
  // 100.4 rounds to 100 and 50.6 to 51, so the glyph matches one drawn at (100, 51).
  s.SYMBOL(100.4f, 50.6f, "\x82\x60", 1, 1, 15);
  s.SYMBOL(200, 51, "\x82\x60", 1, 1, 14);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(s.PixelColour(100 + x, 51 + y) == 15, s.PixelColour(200 + x, 51 + y) == 14);
}

}  // namespace
