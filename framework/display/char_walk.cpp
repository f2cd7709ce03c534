/*
 * Walks CP932 text one character at a time through Step, so every count, search and cut lands on a
 * character boundary. ByteOffset turns a 1-based position into a byte offset, and At, Left and
 * From all cut with it.
 */
#include "framework/display/char_walk.h"

#include "screen/cp932.h"

namespace drill::walk {

namespace {
// Byte length of the character at byte offset i, never 0 inside the text.
size_t Step(std::string_view s, size_t i) {
  size_t n = scr::CharLen(s, i);
  // A zero from CharLen is made 1, so every loop below still advances.
  return n == 0 ? 1 : n;
}
}  // namespace

size_t Count(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += Step(s, i)) ++count;
  return count;
}

size_t ByteOffset(std::string_view s, size_t n) {
  size_t i = 0;
  // Positions 0 and 1 both give offset 0. In "aあb", character 3 starts at byte 3 (1 + 2).
  for (size_t k = 1; k < n && i < s.size(); ++k) i += Step(s, i);
  return i < s.size() ? i : s.size();
}

std::string At(std::string_view s, size_t n) {
  if (n == 0) return "";
  size_t i = ByteOffset(s, n);
  if (i >= s.size()) return "";
  return std::string(s.substr(i, Step(s, i)));
}

std::string Left(std::string_view s, size_t n) {
  if (n == 0) return "";
  // Character n+1 starts where the first n end: Left("aあb", 2) cuts at offset 3, giving "aあ".
  return std::string(s.substr(0, ByteOffset(s, n + 1)));
}

std::string From(std::string_view s, size_t n) {
  if (n == 0) n = 1;
  return std::string(s.substr(ByteOffset(s, n)));
}

size_t Find(std::string_view s, char marker) {
  size_t pos = 1;
  for (size_t i = 0; i < s.size(); ++pos) {
    size_t len = Step(s, i);
    // Only a one-byte character can match, so a second byte equal to marker is skipped with its
    // character.
    if (len == 1 && s[i] == marker) return pos;
    i += len;
  }
  return 0;
}

std::string RemoveMarker(std::string_view s, char marker) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t len = Step(s, i);
    if (len != 1 || s[i] != marker) out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace drill::walk
