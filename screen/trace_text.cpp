/*
 * Builds a trace line by appending fields, each after a tab, and returns the line so that calls
 * chain.
 */
#include "screen/trace_text.h"

#include <charconv>

#include "screen/cp932.h"

namespace scr {

std::string TraceNumber(float v) {
  char buf[32];
  // to_chars with no format gives the shortest text that reads back as the same float; 32 bytes
  // hold any float.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

TraceLine& TraceLine::Num(float v) {
  text_ += '\t';
  text_ += TraceNumber(v);
  return *this;
}

TraceLine& TraceLine::Int(int v) {
  text_ += '\t';
  text_ += std::to_string(v);
  return *this;
}

TraceLine& TraceLine::Text(std::string_view cp932) {
  text_ += '\t';
  text_ += ToUtf8(cp932);
  return *this;
}

}  // namespace scr
