#pragma once
// The fields of a trace line: numbers in their shortest form, text in UTF-8, tab-separated.
#include <string>
#include <string_view>

namespace scr {

std::string TraceNumber(float v);  // 48.6, 480, -0.25

class TraceLine {
 public:
  explicit TraceLine(std::string_view op) : text_(op) {}
  TraceLine& Num(float v);
  TraceLine& Int(int v);
  TraceLine& Text(std::string_view cp932);
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace scr
