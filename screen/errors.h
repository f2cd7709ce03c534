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
// Both give back their argument when it passes.
float CALC_CHECK(float v);
// Pass the divisor after its conversion to a whole number (0.4 becomes 0 there and must fail
// here). A NaN divisor fails as well.
float DIV0_CHECK(float divisor);

}  // namespace scr
