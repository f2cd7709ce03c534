/*
 * Holds the text plane as a grid of cells, each with a one- or two-byte character and its colour,
 * and counts the filled cells so that an empty plane skips drawing. Print splits the text into
 * characters and passes each one to Put. Put wraps at the right edge, empties the cells it will
 * cover and moves the cursor on. NewLine scrolls the plane up when the cursor passes the bottom
 * row.
 */
#include "screen/text_plane.h"

#include <algorithm>

#include "screen/glyph_text.h"

namespace scr {
namespace {
// These are the CP932 lead-byte ranges; a byte in them starts a two-byte character.
bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
}  // namespace

TextPlane::TextPlane() : cells_(kTextColumns * kTextRows) {}

void TextPlane::Clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
  used_ = 0;
  column_ = row_ = 0;
}

void TextPlane::Locate(int column, int row) {
  column_ = std::clamp(column, 0, kTextColumns - 1);
  row_ = std::clamp(row, 0, kTextRows - 1);
}

void TextPlane::ClearCell(int column, int row) {
  if (column < 0 || column >= kTextColumns) return;
  Cell& c = CellAt(column, row);
  // Half a two-byte character cannot stay behind.
  if (c.second_half) {
    if (column > 0) {
      Cell& first = CellAt(column - 1, row);
      if (!first.ch.empty()) --used_;
      first = Cell{};
    }
  } else if (!c.ch.empty() && c.ch.size() == 2 && column + 1 < kTextColumns) {
    CellAt(column + 1, row) = Cell{};
  }
  if (!c.ch.empty()) --used_;
  c = Cell{};
}

void TextPlane::NewLine() {
  column_ = 0;
  if (++row_ >= kTextRows) {
    ScrollUp();
    row_ = kTextRows - 1;
  }
}

void TextPlane::ScrollUp() {
  // The top row is dropped, so its characters leave the count before the rows move up.
  for (int c = 0; c < kTextColumns; ++c)
    if (!CellAt(c, 0).ch.empty()) --used_;
  std::move(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextColumns, cells_.end(), Cell{});
}

void TextPlane::Put(std::string_view ch, int width) {
  // A two-byte character that would cross the right edge starts on the next row; at column 179
  // with width 2, 181 > 180.
  if (column_ + width > kTextColumns) NewLine();
  for (int k = 0; k < width; ++k) ClearCell(column_ + k, row_);
  // A blank only empties its cells, so used_ stays lower by whatever it replaced.
  if (ch != " ") {
    Cell& c = CellAt(column_, row_);
    c.ch = std::string(ch);
    c.colour = colour_;
    ++used_;
    if (width == 2) {
      Cell& second = CellAt(column_ + 1, row_);
      second.second_half = true;
      second.colour = colour_;
    }
  }
  column_ += width;
  if (column_ >= kTextColumns) NewLine();
}

void TextPlane::Print(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // A lead byte that ends the text has no second byte and is put as a one-byte character.
    size_t len = IsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    Put(text.substr(i, len), static_cast<int>(len));
    i += len;
  }
}

std::string TextPlane::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= kTextColumns || row >= kTextRows) return "";
  return CellAt(column, row).ch;
}

bool TextPlane::Empty() const { return used_ == 0; }

void TextPlane::DrawOver(Canvas& canvas) const {
  if (used_ == 0) return;
  for (int r = 0; r < kTextRows; ++r)
    for (int c = 0; c < kTextColumns; ++c) {
      const Cell& cell = CellAt(c, r);
      if (!cell.ch.empty()) DrawGlyphText(canvas, c * 8, r * 16, cell.ch, 1, 1, cell.colour, 1);
    }
}

}  // namespace scr
