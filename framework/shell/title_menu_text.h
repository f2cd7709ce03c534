#pragma once
// The texts of the title menu and where they stand.
#include <array>
#include <string>

namespace drill {

struct MenuLine {
  float x, y;
  float colour;
  std::string text;  // CP932, in the expression notation
};

// The three choices and the hint; count is the number of problems as text without blanks.
std::array<MenuLine, 4> TitleMenuLines(const std::string& count);

}  // namespace drill
