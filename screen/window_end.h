#pragma once
// The window's end when the X display takes it away: destroyed by another program, the
// connection killed, the X server gone. Left to Xlib, each prints a report of several lines
// or ends the program at a random later request; here each gives one line and status 1.
// An X error about any other window or resource (a drag-and-drop source that has gone, say)
// gives one line too, and the program goes on.
#include <SDL.h>

namespace scr {

// Installs the X error handlers and asks SDL for the X events of the window (on X only;
// elsewhere it does nothing). Call once the window exists.
void WatchWindowEnd(SDL_Window* window);

// Ends the program when the event says that the watched window was destroyed.
void CheckWindowEnd(const SDL_Event& e);

}  // namespace scr
