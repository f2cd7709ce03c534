#include "screen/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>

#include "screen/errors.h"

namespace scr {
namespace {

// One iconv descriptor; CP932 keeps no shift state, so a failed sequence needs no reset.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::logic_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Appends the conversion of `in` to `out`. Stops at a sequence it cannot convert, leaving
  // `in` at that sequence, and returns false; true once all of `in` is converted.
  bool Run(std::string_view& in, std::string& out) {
    char buffer[256];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t src_left = in.size();
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      size_t done = iconv(cd_, &src, &src_left, &dst, &dst_left);
      int error = errno;
      out.append(buffer, dst);
      in.remove_prefix(in.size() - src_left);
      if (done == static_cast<size_t>(-1) && error != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// How many bytes an undecodable sequence at the front of `in` spans: a lead byte takes its
// second byte along only when that could be one, so the ASCII after a stray lead byte survives.
size_t BadSequenceLength(std::string_view in) {
  bool pair = in.size() >= 2 && IsLeadByte(in[0]) && IsTrailByte(in[1]);
  return pair ? 2 : 1;
}

// A count or position as a whole number; huge values are clipped far beyond any string.
long long Whole(double v, const char* function) {
  if (std::isnan(v)) throw RuntimeError(std::string(function) + ": argument is not a number");
  return static_cast<long long>(std::clamp(std::round(v), -1e15, 1e15));
}

size_t Count(double n, const char* function) {
  long long w = Whole(n, function);
  if (w < 0) throw RuntimeError(std::string(function) + ": negative length");
  return static_cast<size_t>(w);
}

// A 1-based position turned into a 0-based offset.
size_t Offset(double position, const char* function) {
  long long w = Whole(position, function);
  if (w < 1) throw RuntimeError(std::string(function) + ": position below 1");
  return static_cast<size_t>(w - 1);
}

// Byte offset at which character number k (0-based) starts; the text's size when it has fewer.
size_t CharOffset(std::string_view s, size_t k) {
  size_t i = 0;
  for (; i < s.size() && k > 0; --k) i += CharLen(s, i);
  return i;
}

size_t CharsBefore(std::string_view s, size_t offset) {
  size_t count = 0;
  for (size_t i = 0; i < offset; i += CharLen(s, i)) ++count;
  return count;
}

std::string_view Tail(std::string_view s, size_t offset) {
  return s.substr(std::min(offset, s.size()));
}

bool EndsOnBoundary(std::string_view s, size_t begin, size_t end) {
  size_t i = begin;
  while (i < end) i += CharLen(s, i);
  return i == end;
}

// Byte offset of the first match of a non-empty pattern that begins on a character start at
// or after byte `from`; npos when there is none.
size_t FindOnBoundaries(std::string_view s, std::string_view pattern, size_t from) {
  for (size_t i = 0; i < s.size(); i += CharLen(s, i)) {
    if (i >= from && s.substr(i).starts_with(pattern) && EndsOnBoundary(s, i, i + pattern.size()))
      return i;
  }
  return std::string_view::npos;
}

std::string TwoBytes(int code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

int JisToSjis(int jis) {
  int row = jis >> 8, cell = jis & 0xFF;
  int lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
  int trail = cell + ((row & 1) ? (cell < 0x60 ? 0x1F : 0x20) : 0x7E);
  return lead << 8 | trail;
}

bool IsJisByte(int b) { return b >= 0x21 && b <= 0x7E; }

// JIS X 0208 code of the full-width form of an ASCII byte (0x20-0x7E).
int FullWidthJis(int ascii) {
  static constexpr struct { char ascii; int jis; } kSymbols[] = {
      {' ', 0x2121}, {'!', 0x212A}, {'"', 0x2149}, {'#', 0x2174}, {'$', 0x2170}, {'%', 0x2173},
      {'&', 0x2175}, {'\'', 0x2147}, {'(', 0x214A}, {')', 0x214B}, {'*', 0x2176}, {'+', 0x215C},
      {',', 0x2124}, {'-', 0x215D}, {'.', 0x2125}, {'/', 0x213F}, {':', 0x2127}, {';', 0x2128},
      {'<', 0x2163}, {'=', 0x2161}, {'>', 0x2164}, {'?', 0x2129}, {'@', 0x2177}, {'[', 0x214E},
      {'\\', 0x216F}, {']', 0x214F}, {'^', 0x2130}, {'_', 0x2132}, {'`', 0x212E}, {'{', 0x2150},
      {'|', 0x2143}, {'}', 0x2151}, {'~', 0x2131},
  };
  // Digits and letters sit in JIS row 3 at their ASCII cell.
  if ((ascii >= '0' && ascii <= '9') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= 'a' && ascii <= 'z'))
    return 0x2300 + ascii;
  for (const auto& symbol : kSymbols)
    if (symbol.ascii == ascii) return symbol.jis;
  return 0;
}

}  // namespace

std::string ToCp932(std::string_view utf8) {
  Converter converter("CP932", "UTF-8");
  std::string out;
  std::string_view in = utf8;
  if (!converter.Run(in, out))
    throw std::logic_error("no code page 932 form for \"" + std::string(utf8) + "\"");
  return out;
}

std::string ToUtf8(std::string_view cp932) {
  thread_local Converter converter("UTF-8", "CP932");
  std::string out;
  std::string_view in = cp932;
  while (!converter.Run(in, out)) {
    out += "\xEF\xBF\xBD";
    in.remove_prefix(BadSequenceLength(in));
  }
  return out;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

size_t CharLen(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  return IsLeadByte(s[i]) && i + 1 < s.size() ? 2 : 1;
}

int LEN(std::string_view s) { return static_cast<int>(s.size()); }

int KLEN(std::string_view s) { return static_cast<int>(CharsBefore(s, s.size())); }

std::string LEFT_s(std::string_view s, double n) {
  return std::string(s.substr(0, Count(n, "LEFT$")));
}

std::string RIGHT_s(std::string_view s, double n) {
  size_t count = std::min(Count(n, "RIGHT$"), s.size());
  return std::string(s.substr(s.size() - count));
}

std::string MID_s(std::string_view s, double start, double n) {
  size_t from = Offset(start, "MID$");
  size_t count = Count(n, "MID$");
  return std::string(Tail(s, from).substr(0, count));
}

std::string KLEFT_s(std::string_view s, double n) {
  return std::string(s.substr(0, CharOffset(s, Count(n, "KLEFT$"))));
}

std::string KRIGHT_s(std::string_view s, double n) {
  size_t count = Count(n, "KRIGHT$");
  size_t length = static_cast<size_t>(KLEN(s));
  return std::string(s.substr(CharOffset(s, length - std::min(count, length))));
}

std::string KMID_s(std::string_view s, double start, double n) {
  size_t first = Offset(start, "KMID$");
  size_t count = Count(n, "KMID$");
  std::string_view rest = Tail(s, CharOffset(s, first));
  return std::string(rest.substr(0, CharOffset(rest, count)));
}

int INSTR(std::string_view s, std::string_view pattern, double start) {
  size_t from = Offset(start, "INSTR");
  if (from > s.size()) return 0;
  if (pattern.empty()) return static_cast<int>(from + 1);
  size_t found = FindOnBoundaries(s, pattern, from);
  return found == std::string_view::npos ? 0 : static_cast<int>(found + 1);
}

int KINSTR(std::string_view s, std::string_view pattern, double start) {
  size_t first = Offset(start, "KINSTR");
  if (first > static_cast<size_t>(KLEN(s))) return 0;
  if (pattern.empty()) return static_cast<int>(first + 1);
  size_t found = FindOnBoundaries(s, pattern, CharOffset(s, first));
  return found == std::string_view::npos ? 0 : static_cast<int>(CharsBefore(s, found) + 1);
}

std::string CHR_s(double code) {
  long long c = Whole(code, "CHR$");
  if (c < 0 || c > 255) throw RuntimeError("CHR$: code outside 0-255");
  return std::string(1, static_cast<char>(c));
}

int ASC(std::string_view s) {
  if (s.empty()) throw RuntimeError("ASC: empty text");
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  return CharLen(s, 0) == 2 ? byte(0) << 8 | byte(1) : byte(0);
}

std::string SPACE_s(double n) {
  size_t count = Count(n, "SPACE$");
  if (count > kLongestString) throw RuntimeError("SPACE$: text too long");
  return std::string(count, ' ');
}

std::string KNJ_s(double code) {
  long long c = Whole(code, "KNJ$");
  if (c >= 0x120 && c <= 0x17E) return TwoBytes(JisToSjis(FullWidthJis(static_cast<int>(c - 0x100))));
  if (c >= 0x2121 && c <= 0x7E7E && IsJisByte(static_cast<int>(c >> 8)) && IsJisByte(static_cast<int>(c & 0xFF)))
    return TwoBytes(JisToSjis(static_cast<int>(c)));
  throw RuntimeError("KNJ$: no character for code " + std::to_string(c));
}

}  // namespace scr
