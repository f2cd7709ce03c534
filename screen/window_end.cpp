#include "screen/window_end.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

namespace scr {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

Window watched = 0;

// Where the X display ends the program: nothing more can be shown, and no clean-up can run,
// since every clean-up step talks to the display that is gone.
[[noreturn]] void EndWithLine(const char* line) {
  std::fprintf(stderr, "%s\n", line);
  std::fflush(nullptr);
  std::_Exit(1);
}

[[noreturn]] void EndDestroyed(Display* display) {
  char line[300];
  std::snprintf(line, sizeof line, "the window was destroyed from outside the program (X display %s)",
                DisplayString(display));
  EndWithLine(line);
}

// A request failed. A BadWindow or BadDrawable is what the program meets once the window
// has been destroyed from outside: the program itself never names another window.
int OnXError(Display* display, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) EndDestroyed(display);
  char name[120];
  XGetErrorText(display, e->error_code, name, sizeof name);
  char line[400];
  std::snprintf(line, sizeof line, "the X display %s refused a request of the window: %s (request %d.%d)",
                DisplayString(display), name, e->request_code, e->minor_code);
  EndWithLine(line);
}

// The connection broke: the program's X client was killed or the X server ended.
int OnIoError(Display* display) {
  char line[300];
  std::snprintf(line, sizeof line,
                "the X display %s closed the connection to the window (the window was killed, or the X server ended)",
                DisplayString(display));
  EndWithLine(line);
}

}  // namespace

void WatchWindowEnd(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnIoError);
  // The destroy notice comes as an X event; a drill that only waits for a key would make no
  // request that fails, and would wait on without a window.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void CheckWindowEnd(const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched && watched != 0)
    EndDestroyed(x.xdestroywindow.display);
}

#else

void WatchWindowEnd(SDL_Window*) {}
void CheckWindowEnd(const SDL_Event&) {}

#endif

}  // namespace scr
