#include "screen/window_screen.h"

#include "screen/errors.h"

namespace scr {

std::unique_ptr<Screen> OpenWindowScreen(const std::string&) {
  throw StartupError("the window is not available in this build yet");
}

}  // namespace scr
