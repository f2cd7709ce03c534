#pragma once
// Colours travel as float members of the drill state and reach the screen as palette indexes.
#include <cmath>

namespace drill {

inline int PaletteIndex(float colour) { return static_cast<int>(std::lround(colour)); }

}  // namespace drill
