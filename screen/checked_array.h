#pragma once
// Arrays of the drill state: inclusive upper bounds, index from 0, checked access.
// An array exists only once it is dimensioned (DIM); any access before that, or outside
// its bounds, is a runtime error, never undefined behaviour.
#include <cmath>
#include <string>
#include <vector>

#include "screen/errors.h"

namespace scr {

inline int ArrayIndex(double i) {
  if (!std::isfinite(i)) throw RuntimeError("array index is not a number");
  // lround gives no usable value for a far index (1E+30 came back as 0, a valid index).
  if (std::fabs(i) >= 1e9) throw RuntimeError("array index out of range");
  return static_cast<int>(std::lround(i));
}

template <class T>
class Arr {
 public:
  void DIM(double bound) {
    int b = ArrayIndex(bound);
    if (b < 0) throw RuntimeError("negative array bound");
    v_.assign(static_cast<size_t>(b) + 1, T{});
  }
  T& operator()(double i) { return v_[check(i)]; }
  const T& operator()(double i) const { return v_[check(i)]; }
  int bound() const { return static_cast<int>(v_.size()) - 1; }
  bool dimensioned() const { return !v_.empty(); }

 private:
  size_t check(double i) const {
    int k = ArrayIndex(i);
    if (k < 0 || k >= static_cast<int>(v_.size())) throw RuntimeError("array index out of range");
    return static_cast<size_t>(k);
  }
  std::vector<T> v_;
};

template <class T>
class Arr2 {
 public:
  void DIM(double bound1, double bound2) {
    int a = ArrayIndex(bound1), b = ArrayIndex(bound2);
    if (a < 0 || b < 0) throw RuntimeError("negative array bound");
    n1_ = a + 1;
    n2_ = b + 1;
    v_.assign(static_cast<size_t>(n1_) * n2_, T{});
  }
  T& operator()(double i, double j) { return v_[check(i, j)]; }
  const T& operator()(double i, double j) const { return v_[check(i, j)]; }

 private:
  size_t check(double i, double j) const {
    int a = ArrayIndex(i), b = ArrayIndex(j);
    if (a < 0 || b < 0 || a >= n1_ || b >= n2_) throw RuntimeError("array index out of range");
    return static_cast<size_t>(a) * n2_ + b;
  }
  int n1_ = 0, n2_ = 0;
  std::vector<T> v_;
};

}  // namespace scr
