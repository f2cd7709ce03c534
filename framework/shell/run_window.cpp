#include "framework/shell/run_window.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "framework/shell/shell.h"
#include "screen/errors.h"
#include "screen/window_screen.h"

namespace drill {

int RunWindowProgram(const ProgramInfo& program) {
  try {
    std::unique_ptr<scr::Screen> screen = scr::OpenWindowScreen(program.title_utf8);
    return RunDrill(*screen, program);
  } catch (const scr::StartupError& e) {
    // No display, or a font file missing (the screen may load a font at its first use).
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    // Not a drill runtime error (those end on the error screen): a fault of the program.
    std::fprintf(stderr, "%s: %s\n", program.name, e.what());
    return 1;
  }
}

}  // namespace drill
