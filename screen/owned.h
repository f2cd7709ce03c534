#pragma once
// Ownership of an object of a C library (SDL, Cairo, FreeType): a move-only owner that hands
// the object back to the library's own function when it goes.
#include <memory>

namespace scr {

template <auto Release>
struct ReleaseWith {
  template <class T>
  void operator()(T* p) const {
    Release(p);
  }
};

// Owned<SDL_Window, SDL_DestroyWindow> owns an SDL_Window*.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace scr
