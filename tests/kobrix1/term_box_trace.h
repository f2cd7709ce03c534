#pragma once
// The trace lines of the term boxes: a hexagon, a rectangle, a bullet. Header only.
#include <string>

namespace kobrix1test {

inline std::string TraceNumber(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// A letter-term hexagon 64 x 18 from (x, y): outline 15, the fill given.
inline std::string Hexagon(float x, float y, int fill, float width = 64) {
  const float mid = y + 9, bottom = y + 18;
  std::string line = "POLY\t15\t" + std::to_string(fill);
  const float points[][2] = {{x, mid},         {x + 8, bottom},         {x + width - 8, bottom},
                             {x + width, mid}, {x + width - 8, y},      {x + 8, y},
                             {x, mid}};
  for (const auto& p : points) line += "\t" + TraceNumber(p[0]) + "\t" + TraceNumber(p[1]);
  return line;
}

// A filled box from (x1, y1) to (x2, y2).
inline std::string Box(float x1, float y1, float x2, float y2, int outline, int fill) {
  return "LINE\t" + TraceNumber(x1) + "\t" + TraceNumber(y1) + "\t" + TraceNumber(x2) + "\t" +
         TraceNumber(y2) + "\t" + std::to_string(outline) + "\t2\t" + std::to_string(fill) +
         "\t0";
}

// A sign-change bullet: radius 4 centred at (x, y), rim 15.
inline std::string BulletAt(float x, float y, int fill) {
  return "CIRCLE\t" + TraceNumber(x) + "\t" + TraceNumber(y) + "\t4\t15\t1\t0\t1\t" +
         std::to_string(fill);
}

}  // namespace kobrix1test
