#pragma once
// Key scripts and draws for tests of any program: the random value that makes a draw give a
// chosen number, the keys that type an answer, and the clocks that seed the generator.
// Header only: tests/support builds no binary of its own.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "tools/replay/every_problem.h"

namespace drilltest {

// The value r that makes INT(r*k+b) give v: the middle of v's share of [0, 1).
inline float Pick(float v, float k, float b) { return (v - b + 0.5f) / k; }

// The key script that types a text character by character ("{" has a name of its own).
inline std::string Typed(std::string_view text) {
  std::string keys;
  for (char c : text) keys += c == '{' ? std::string("{{}") : std::string(1, c);
  return keys;
}

// The key script that types an answer with the exponent key before every digit that stands
// right behind a letter ("x2" -> "x^2").
inline std::string TypedWithExponentKey(std::string_view text) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] >= '0' && text[i] <= '9' && text[i - 1] >= 'a' && text[i - 1] <= 'z')
      keys += '^';
    keys += text[i];
  }
  return keys;
}

// The keys that type an answer in typed form, then Enter. With by_f1, each "/" with a number
// behind it is typed as a fraction through F1: the denominator (its digits), Enter, the
// numerator (the letters, digits and "-" before the "/"), Enter.
inline std::string KeysFor(const std::string& typed, bool by_f1) {
  std::string keys;
  size_t i = 0;
  while (i < typed.size()) {
    const size_t slash = by_f1 ? typed.find('/', i) : std::string::npos;
    if (slash == std::string::npos) {
      keys += Typed(typed.substr(i));
      break;
    }
    size_t num = slash;
    while (num > i &&
           (std::isalnum(static_cast<unsigned char>(typed[num - 1])) || typed[num - 1] == '-'))
      --num;
    size_t den = slash + 1;
    while (den < typed.size() && std::isdigit(static_cast<unsigned char>(typed[den]))) ++den;
    keys += Typed(typed.substr(i, num - i)) + "{F1}" + typed.substr(slash + 1, den - slash - 1) +
            "{Enter}" + Typed(typed.substr(num, slash - num)) + "{Enter}";
    i = den;
  }
  return keys + "{Enter}";
}

// A clock whose hours + minutes + seconds, the generator's seed at start-up, is seed (0 to 141).
using replay::ClockForSeed;

// Every seed a clock can give, 0 to 141; under the sanitizers, whose runs are many times
// slower, a sample of them spread over the range, both ends included.
inline std::vector<int> ClockSeeds() {
#ifdef DRILLS_SANITIZE
  return replay::ClockSeedsEvery(10);
#else
  return replay::ClockSeedsEvery(1);
#endif
}

}  // namespace drilltest
