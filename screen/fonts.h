#pragma once
// The 16-dot bitmap fonts, read with FreeType once per process: two-byte characters from the
// 16 x 16 JIS X 0208 font, one-byte characters (half-width kana included) from the 8 x 16
// JIS X 0201 font, and what the JIS font lacks (circled digits, IBM extension kanji) from
// the Japanese build of GNU Unifont.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace scr {

// One character cell: 8 or 16 pixels wide, 16 high; bit 15 of a row is its leftmost pixel.
struct CellGlyph {
  int width = 0;
  std::array<uint16_t, 16> rows{};
  bool Bit(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

// The font files and the packages that provide them.
inline constexpr const char* kKanjiFontPath = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
inline constexpr const char* kAnkFontPath = "/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz";
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/opentype/unifont/unifont_jp.otf";

// Throws StartupError with a one-line message naming the file and the Debian package that
// provides it when the file cannot be read.
void RequireFontFile(const char* path, const char* package);

// Loads the fonts if that has not happened yet. Throws StartupError naming the missing file
// and the package that provides it.
void LoadFonts();

// The glyph of one CP932 character (one byte, or a lead and a trail byte); nullptr when no
// font has it. Loads the fonts on first use.
const CellGlyph* FindGlyph(std::string_view ch);

// The JIS X 0208 code of a two-byte Shift-JIS character (0x8140 -> 0x2121); 0 when the bytes
// are no Shift-JIS pair.
int ShiftJisToJis(unsigned lead, unsigned trail);

}  // namespace scr
