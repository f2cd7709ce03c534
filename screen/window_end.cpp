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

// What the failed request named, as X reports it: most errors name a resource, a few a value
// or an atom.
const char* WhatWasNamed(int error_code) {
  if (error_code == BadValue) return "value";
  if (error_code == BadAtom) return "atom";
  return "resource";
}

// A request that was not about the program's window failed, such as one to a drag-and-drop
// source that closed before the window asked it for its types or answered it. Any client can
// name any window to this one, so such an error does not mean that the window is gone; it is
// reported and the program goes on.
void ReportOtherError(Display* display, const XErrorEvent& e, const char* name) {
  std::fprintf(stderr,
               "the X display %s refused a request: %s (error %d, request %d.%d, %s %#lx); "
               "the program goes on\n",
               DisplayString(display), name, e.error_code, e.request_code, e.minor_code,
               WhatWasNamed(e.error_code), e.resourceid);
  std::fflush(stderr);
}

// A request failed. The program's own window is the one X window SDL made for it (SDL makes
// no other window for a program that does not use the clipboard). A BadWindow or BadDrawable
// about it is what the program meets once the window has been destroyed from outside; any
// other error about it ends the program too, with the request named.
int OnXError(Display* display, XErrorEvent* e) {
  char name[120];
  XGetErrorText(display, e->error_code, name, sizeof name);
  if (e->resourceid != watched) {
    ReportOtherError(display, *e, name);
    return 0;
  }
  if (e->error_code == BadWindow || e->error_code == BadDrawable) EndDestroyed(display);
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
