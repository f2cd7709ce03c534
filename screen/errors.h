#pragma once
// The ways a run leaves the normal flow. Each is one type, thrown from one place.
#include <stdexcept>
#include <string>

namespace scr {

// A drill runtime error (bad index, division by zero, negative length ...). The program's
// trampoline continues at the error screen when it catches one.
struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The window's close button was pressed: the program ends at once with status 0.
struct WindowClosed {};

// Headless runs only: the key script is used up and the program kept polling for a while.
struct ScriptExhausted {};

// The user can meet these at start (no display, a missing font): one line, exit status 1.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Checked arithmetic: turn NaN/infinity into a runtime error, refuse a division by zero.
float CALC_CHECK(float v);
float DIV0_CHECK(float divisor);

}  // namespace scr
