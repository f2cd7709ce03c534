#pragma once
// The text plane: 180 x 56 cells of 8 x 16 pixels holding CP932 characters and their
// colours, shown over the graphics. A two-byte character takes two cells.
#include <string>
#include <string_view>
#include <vector>

#include "screen/canvas.h"

namespace scr {

constexpr int kTextColumns = 180;
constexpr int kTextRows = 56;

class TextPlane {
 public:
  TextPlane();
  void Clear();  // empties every cell and sends the cursor home
  void Locate(int column, int row);
  void SetColour(int colour) { colour_ = colour; }
  int Colour() const { return colour_; }
  int Column() const { return column_; }
  int Row() const { return row_; }
  // Puts the characters at the cursor and moves it on, to the next row at the right edge
  // (the plane scrolls up at the bottom). A blank empties its cell.
  void Print(std::string_view text);
  void NewLine();
  // The character whose first cell this is ("" for an empty cell or the second half of one).
  std::string At(int column, int row) const;
  bool Empty() const;
  // Draws the characters over the picture, glyph pixels only.
  void DrawOver(Canvas& canvas) const;

 private:
  struct Cell {
    std::string ch;
    int colour = 7;
    bool second_half = false;
  };
  Cell& CellAt(int column, int row) { return cells_[row * kTextColumns + column]; }
  const Cell& CellAt(int column, int row) const { return cells_[row * kTextColumns + column]; }
  void ClearCell(int column, int row);
  void Put(std::string_view ch, int width);
  void ScrollUp();
  std::vector<Cell> cells_;
  int column_ = 0, row_ = 0;
  int colour_ = 7;
  int used_ = 0;  // cells holding a character, so that an empty plane costs nothing to show
};

}  // namespace scr
