#include "screen/palette.h"

#include "screen/screen.h"

namespace scr {
namespace {

// In the order of the colour bits blue, red, green; 8 is grey, 9-15 the bright forms of 1-7.
constexpr uint32_t kPalette[kPaletteSize] = {
    0x000000,  // 0 black
    0x0000AA,  // 1 blue
    0xAA0000,  // 2 red
    0xAA00AA,  // 3 magenta
    0x00AA00,  // 4 green
    0x00AAAA,  // 5 cyan
    0xAAAA00,  // 6 yellow
    0xAAAAAA,  // 7 white
    0x555555,  // 8 grey
    0x5555FF,  // 9 bright blue
    0xFF5555,  // 10 bright red
    0xFF55FF,  // 11 bright magenta
    0x55FF55,  // 12 bright green
    0x55FFFF,  // 13 bright cyan
    0xFFFF55,  // 14 bright yellow
    0xFFFFFF,  // 15 bright white
};

}  // namespace

int NormalColour(int colour) { return ((colour % kPaletteSize) + kPaletteSize) % kPaletteSize; }

uint32_t PaletteRgb(int colour) { return kPalette[NormalColour(colour)]; }

int PaletteIndex(uint32_t rgb) {
  rgb &= 0xFFFFFF;
  for (int i = 0; i < kPaletteSize; ++i)
    if (kPalette[i] == rgb) return i;
  return -1;
}

}  // namespace scr
