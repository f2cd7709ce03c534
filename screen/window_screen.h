#pragma once
// The real window: SDL2 with a software framebuffer, the 1440 x 900 screen scaled to fit.
#include <memory>
#include <string>

#include "screen/screen.h"

namespace scr {

// Opens the window (maximised, resizable). Throws StartupError with a one-line message
// when there is no display or a font file is missing.
std::unique_ptr<Screen> OpenWindowScreen(const std::string& window_title);

}  // namespace scr
