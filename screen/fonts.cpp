/*
 * Loads three FreeType faces once per process and turns CP932 characters into 16-row monochrome
 * cell bitmaps, caching every result, misses included, under one mutex. One-byte characters come
 * from the 8-pixel face. Two-byte characters are converted to JIS X 0208 for the 16-pixel bitmap
 * face, and otherwise decoded to Unicode by iconv for the outline fallback face. Each face checks
 * its file first, so a missing file is reported with its package.
 */
#include "screen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "screen/errors.h"
#include "screen/owned.h"

namespace scr {
namespace {

using FtLibrary = Owned<FT_LibraryRec_, FT_Done_FreeType>;
using FtFace = Owned<FT_FaceRec_, FT_Done_Face>;

FtLibrary StartFreeType() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw StartupError("cannot start the FreeType library");
  return FtLibrary(lib);
}

FtFace OpenFace(FT_Library lib, const char* path, const char* package) {
  RequireFontFile(path, package);
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path, 0, &face) != 0)
    throw StartupError(std::string("cannot read the font file ") + path + " (reinstall the Debian package " +
                       package + ")");
  return FtFace(face);
}

// CP932 -> UTF-32 for the fallback font's Unicode look-up.
class Cp932Decoder {
 public:
  // iconv_open gives (iconv_t)-1 on failure; every later Decode then returns 0.
  Cp932Decoder() : cd_(iconv_open("UTF-32LE", "CP932")) {}
  ~Cp932Decoder() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;

  // The code point of one character, 0 when it does not decode.
  char32_t Decode(std::string_view ch) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return 0;
    // Resets the conversion state so that an earlier failed call cannot affect this character.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {0, 0};
    size_t in_left = std::min<size_t>(ch.size(), 2);
    for (size_t i = 0; i < in_left; ++i) in[i] = ch[i];
    unsigned char out[8] = {};
    char* ip = in;
    char* op = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    // The 8-byte buffer has exactly 4 bytes left only when one UTF-32 code unit came out; anything
    // else counts as undecodable.
    if (iconv(cd_, &ip, &in_left, &op, &out_left) == static_cast<size_t>(-1) || out_left != 4)
      return 0;
    return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
  }

 private:
  iconv_t cd_;
};

// A face ready to render 16-pixel monochrome glyphs.
class GlyphSource {
 public:
  GlyphSource(FT_Library lib, const char* path, const char* package, bool bitmap_font)
      : face_(OpenFace(lib, path, package)) {
    FT_Face f = face_.get();
    if (bitmap_font) {
      // The bitmap fonts carry one strike and one charmap without an encoding tag.
      if (f->num_fixed_sizes > 0) FT_Select_Size(f, 0);
      if (f->num_charmaps > 0) FT_Set_Charmap(f, f->charmaps[0]);
    } else {
      FT_Set_Pixel_Sizes(f, 0, 16);
      FT_Select_Charmap(f, FT_ENCODING_UNICODE);
    }
    // The ascender is in 26.6 fixed point; shifting by 6 gives whole pixels, which place the
    // baseline.
    ascent_ = static_cast<int>(f->size->metrics.ascender >> 6);
  }

  // Renders the glyph of the code into a cell of the given width.
  std::optional<CellGlyph> Render(unsigned long code, int width) {
    FT_Face f = face_.get();
    FT_UInt index = FT_Get_Char_Index(f, code);
    if (index == 0) return std::nullopt;
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return std::nullopt;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    CellGlyph g;
    g.width = width;
    for (unsigned r = 0; r < bm.rows; ++r) {
      // Bitmap row r lands ascent_ - bitmap_top + r rows down; rows outside the 16-row cell and
      // columns past the width are clipped.
      int y = ascent_ - slot->bitmap_top + static_cast<int>(r);
      if (y < 0 || y >= 16) continue;
      for (unsigned c = 0; c < bm.width; ++c) {
        int x = slot->bitmap_left + static_cast<int>(c);
        if (x < 0 || x >= width) continue;
        unsigned char byte = bm.buffer[static_cast<int>(r) * bm.pitch + c / 8];
        // Monochrome bitmaps pack 8 pixels per byte with the leftmost in the high bit; other modes
        // are read as one grey byte per pixel, lit from 128.
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((byte >> (7 - c % 8)) & 1)
                                                       : bm.buffer[static_cast<int>(r) * bm.pitch + c] >= 128;
        if (on) g.rows[y] |= static_cast<uint16_t>(0x8000 >> x);
      }
    }
    return g;
  }

 private:
  FtFace face_;
  int ascent_ = 14;
};

class FontSet {
 public:
  FontSet()
      : lib_(StartFreeType()),
        kanji_(lib_.get(), kKanjiFontPath, "xfonts-shinonome", true),
        ank_(lib_.get(), kAnkFontPath, "xfonts-shinonome", true),
        fallback_(lib_.get(), kFallbackFontPath, "fonts-unifont", false) {}

  const CellGlyph* Find(std::string_view ch) {
    if (ch.empty()) return nullptr;
    unsigned lead = static_cast<unsigned char>(ch[0]);
    unsigned key = ch.size() >= 2 ? (lead << 8 | static_cast<unsigned char>(ch[1])) : lead;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = cache_.find(key);
    // Misses are cached as nullopt too, so a character that no font has is rendered only once; the
    // returned pointer stays valid because unordered_map keeps element addresses on rehash.
    if (it == cache_.end()) it = cache_.emplace(key, Render(ch)).first;
    return it->second ? &*it->second : nullptr;
  }

 private:
  std::optional<CellGlyph> Render(std::string_view ch) {
    if (ch.size() == 1) {
      unsigned char c = static_cast<unsigned char>(ch[0]);
      if (c < 0x20 || c == 0x7F) return std::nullopt;  // control codes show nothing
      return ank_.Render(c, 8);
    }
    int jis = ShiftJisToJis(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
    if (jis != 0)
      if (auto g = kanji_.Render(static_cast<unsigned long>(jis), 16)) return g;
    // Reached when the pair is no JIS X 0208 code or the kanji face lacks its glyph.
    char32_t u = decoder_.Decode(ch);
    if (u == 0) return std::nullopt;
    return fallback_.Render(u, 16);
  }

  // lib_ comes before the faces, so it is built first and destroyed after every face.
  FtLibrary lib_;
  GlyphSource kanji_, ank_, fallback_;
  Cp932Decoder decoder_;
  std::mutex mutex_;
  std::unordered_map<unsigned, std::optional<CellGlyph>> cache_;
};

FontSet& Fonts() {
  static FontSet fonts;  // a throwing first attempt is retried by the next call
  return fonts;
}

}  // namespace

int ShiftJisToJis(unsigned lead, unsigned trail) {
  bool lead_ok = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF);
  bool trail_ok = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
  if (!lead_ok || !trail_ok) return 0;
  // Each lead byte covers two JIS rows, and 0xE0 continues at row 0x5F where 0x9F stopped.
  // Example: 0x8140 gives row 0x21 and cell 0x40 - 0x1F = 0x21; 0x819F gives row 0x22, cell 0x21.
  unsigned row = (lead >= 0xE0 ? lead - 0xC1 : lead - 0x81) * 2 + 0x21;
  unsigned cell;
  if (trail >= 0x9F) {
    ++row;
    cell = trail - 0x7E;
  } else {
    // Trail bytes below 0x9F fill the odd row; the different offset from 0x80 up closes the gap
    // left by 0x7F.
    cell = trail - (trail >= 0x80 ? 0x20 : 0x1F);
  }
  return static_cast<int>(row << 8 | cell);
}

void RequireFontFile(const char* path, const char* package) {
  // Opening the file first lets a missing font be reported with its package name rather than as a
  // FreeType error.
  if (std::FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return;
  }
  throw StartupError(std::string("font file missing: ") + path + " (install the Debian package " + package + ")");
}

void LoadFonts() { Fonts(); }

const CellGlyph* FindGlyph(std::string_view ch) { return Fonts().Find(ch); }

}  // namespace scr
