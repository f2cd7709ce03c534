#pragma once
// Palette indexes to colours and back. The table itself lives in palette.cpp.
#include <cstdint>

namespace scr {

constexpr int kPaletteSize = 16;

// A drawing colour as the drills pass it, brought into 0-15 (taken modulo 16).
int NormalColour(int colour);
// Palette index of a 0xRRGGBB value, -1 when it is none of the sixteen.
int PaletteIndex(uint32_t rgb);

}  // namespace scr
