#include "screen/numtext.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>

#include "screen/errors.h"

namespace scr {
namespace {

// Shortest form with at most `digits` significant digits: plain decimals for magnitudes from
// 1E-4 up to 10^digits, the exponent form "2.5E-07" / "1E+09" beyond. to_chars ignores the
// locale, so the decimal point is always ".".
std::string NumberText(double v, int digits) {
  if (v == 0) return " 0";  // -0 included
  if (std::isnan(v)) return " NaN";
  if (std::isinf(v)) return v > 0 ? " INF" : "-INF";
  char buffer[40];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits).ptr;
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return v < 0 ? text : " " + text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// The extent of a decimal number at the front of s: digits with at most one point, then an
// exponent only when "E"/"e" is followed by digits ("2e" reads as 2). 0 when no digit is there.
size_t NumberLength(std::string_view s) {
  size_t i = SkipDigits(s, 0);
  size_t whole_digits = i;
  if (i < s.size() && s[i] == '.') i = SkipDigits(s, i + 1);
  if (whole_digits == 0 && i <= 1) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) i = SkipDigits(s, j);
  }
  return i;
}

// Decimal exponent of the first significant digit of a number text (digits, point, exponent),
// saturated: enough to tell an overflow from an underflow.
long DecimalMagnitude(std::string_view number) {
  size_t e = number.find_first_of("Ee");
  std::string_view mantissa = number.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    bool negative = digits.front() == '-';
    if (digits.front() == '+' || negative) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  size_t point = std::min(mantissa.find('.'), mantissa.size());
  size_t first = mantissa.find_first_of("123456789");
  long place = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  return exponent + place;
}

}  // namespace

std::string STR4_s(float v) { return NumberText(v, 7); }

std::string STR8_s(double v) { return NumberText(v, 16); }

float VAL(std::string_view s) {
  s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
  bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '+' || negative)) s.remove_prefix(1);
  std::string_view number = s.substr(0, NumberLength(s));
  if (number.empty()) return 0;
  float v = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
  (void)end;
  // Out of range either way: a value past the largest float stays the largest, a value below the
  // smallest becomes 0, so that VAL always gives a finite number.
  if (error == std::errc::result_out_of_range) v = DecimalMagnitude(number) >= 0 ? FLT_MAX : 0;
  if (v == 0) return 0;
  return negative ? -v : v;
}

float INT(float v) { return std::floor(v); }

int32_t ToInt32(float v) {
  const double whole = std::round(static_cast<double>(v));
  // Written so that a NaN fails too.
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) throw RuntimeError("number out of the whole-number range");
  return static_cast<int32_t>(whole);
}

float POWER(float base, float exponent) { return CALC_CHECK(std::pow(base, exponent)); }

float ATN(float v) { return CALC_CHECK(std::atan(v)); }

float SQR(float v) { return CALC_CHECK(std::sqrt(v)); }

float SIN(float radians) { return CALC_CHECK(std::sin(radians)); }

float COS(float radians) { return CALC_CHECK(std::cos(radians)); }

}  // namespace scr
