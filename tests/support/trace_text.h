#pragma once
// Reading the glyphs a screen drew out of its trace lines ("TEXT x y hx hy colour text").
// Header only.
#include <sstream>
#include <string>
#include <vector>

namespace drilltest {

struct TextOp {
  float x = 0, y = 0;
  int colour = 0;
  std::string text;  // UTF-8
};

inline std::vector<TextOp> TextOps(const std::vector<std::string>& trace) {
  std::vector<TextOp> ops;
  for (const auto& line : trace) {
    if (line.rfind("TEXT\t", 0) != 0) continue;
    std::vector<std::string> f;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    if (f.size() < 7) continue;
    ops.push_back({std::stof(f[1]), std::stof(f[2]), std::stoi(f[5]), f[6]});
  }
  return ops;
}

// What was drawn in a colour on the text line at y (one-byte glyphs stand 4 px higher),
// from x on, in drawing order; and the x of its first glyph.
struct DrawnLine {
  std::string text;
  float first_x = -1;
};

inline DrawnLine LineAt(const std::vector<std::string>& trace, float x, float y, int colour) {
  DrawnLine line;
  for (const auto& op : TextOps(trace)) {
    if (op.colour != colour || op.x < x || (op.y != y && op.y != y - 4) || op.text.empty()) continue;
    if (line.first_x < 0) line.first_x = op.x;
    line.text += op.text;
  }
  return line;
}

// Something was drawn in the colour on the text line at y, its first glyph at x.
inline bool DrawnAt(const std::vector<std::string>& trace, float x, float y, int colour) {
  return LineAt(trace, x, y, colour).first_x == x;
}

}  // namespace drilltest
