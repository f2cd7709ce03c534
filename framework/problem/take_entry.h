#pragma once
// Draws without repeats keep what is still to be drawn at the front of a list: the entry
// drawn is taken out and the entries behind it move down one place to close the gap.
#include "framework/state/drill.h"

namespace drill {

// Entry `pick` of list(1..n), then list(i) = list(i + 1) for i = pick .. n - 1. list(n) keeps
// its old value (nothing is cleared), and when pick is n or more nothing moves. counter, where
// the caller names one, is the member the loop counts i in, for a later line that reads it:
// it ends at pick or n, whichever is larger.
template <class T>
T TakeEntry(Arr<T>& list, float pick, float n, float* counter = nullptr) {
  T taken = list(pick);
  float local = 0;
  float& i = counter ? *counter : local;
  for (i = pick; i <= n - 1; ++i) list(i) = list(i + 1);
  return taken;
}

}  // namespace drill
