/*
 * Quotes text for one-line messages: each byte is escaped and appended until the next escape would
 * pass kMaxShown characters, and "..." then marks the cut.
 */
#include "screen/excerpt.h"

#include <cstdio>

namespace scr {
namespace {

constexpr size_t kMaxShown = 40;

std::string Escaped(unsigned char c) {
  if (c == '\n') return "\\n";
  if (c == '\r') return "\\r";
  if (c == '\t') return "\\t";
  if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02x", c);
  return buf;
}

}  // namespace

std::string Excerpt(std::string_view text) {
  std::string shown;
  size_t used = 0;
  for (; used < text.size(); ++used) {
    const std::string piece = Escaped(static_cast<unsigned char>(text[used]));
    // An escape is never split: with 39 characters shown, a four-character escape such as \x7f
    // ends the loop.
    if (shown.size() + piece.size() > kMaxShown) break;
    shown += piece;
  }
  return "\"" + shown + (used < text.size() ? "...\"" : "\"");
}

}  // namespace scr
