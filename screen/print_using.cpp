/*
 * Fills the first run of "#" and "." in a PRINT USING format with the number, rounded and
 * right-aligned.
 */
#include "screen/print_using.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace scr {

std::string FormatUsing(std::string_view format, float v) {
  size_t begin = format.find('#');
  if (begin == std::string_view::npos) return std::string(format);
  // A point just before the first "#" belongs to the field, so ".##" has no whole places.
  if (begin > 0 && format[begin - 1] == '.') --begin;
  size_t end = begin;
  int whole = 0, decimals = 0;
  bool point = false;
  for (; end < format.size(); ++end) {
    char c = format[end];
    if (c == '#') (point ? decimals : whole)++;
    else if (c == '.' && !point) point = true;
    else break;
  }
  const size_t width = end - begin;
  char buf[64];
  double value = std::isfinite(v) ? static_cast<double>(v) : 0.0;
  // Halves round away from zero, as a reader expects, not to the even neighbour.
  const double unit = std::pow(10.0, decimals);
  // Example: field "##.#" and 2.25 give floor(23) / 10 = 2.3, padded to " 2.3" for width 4.
  value = std::copysign(std::floor(std::fabs(value) * unit + 0.5) / unit, value);
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string number = buf;
  // A value that rounds to zero, such as -0.04, prints as "-0.0"; the sign is dropped.
  if (number.rfind("-0", 0) == 0 && std::strtod(buf, nullptr) == 0) number.erase(0, 1);
  if (whole == 0 && number.rfind("0.", 0) == 0) number.erase(0, 1);
  if (number.size() > width) number = "%" + number;
  else number.insert(0, width - number.size(), ' ');
  return std::string(format.substr(0, begin)) + number + std::string(format.substr(end));
}

}  // namespace scr
