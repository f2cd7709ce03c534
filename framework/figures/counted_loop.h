#pragma once
// A loop over k = 1, 2, 3, ... while k <= bound (read once), its first pass made in any case,
// as the routines' counted loops run. k is a whole type: a single stops counting at 2^24, so a
// bound beyond it would never be passed.
namespace drill {

template <class Pass>
void CountFromOne(float bound, Pass pass) {
  long long k = 1;
  do {
    pass(k);
  } while (static_cast<double>(++k) <= bound);
}

}  // namespace drill
