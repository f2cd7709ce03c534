#pragma once
// The strings start-up gives F1 to F12, for tests that type through the answer engine
// without running start-up: F1 the fraction key "\", F3 the root "!", F12 the tall root "#".
#include "screen/screen.h"

namespace drilltest {

inline void AssignFunctionKeys(scr::Screen& screen) {
  static const char* const kKeys[12] = {"\\", "~", "!", "@", "[", "]",
                                        "&",  "%", "'", "$", "?", "#"};
  for (int n = 1; n <= 12; ++n) screen.KEY(n, kKeys[n - 1]);
}

}  // namespace drilltest
