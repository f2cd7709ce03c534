#pragma once
// Code page 932 byte strings: the literal helper and the string functions of the drills.
// Byte-wise functions (LEN, LEFT_s, MID_s, RIGHT_s, INSTR) count bytes; the K-forms count
// characters, a two-byte character (lead byte 0x81-0x9F or 0xE0-0xFC) being one. Positions
// are 1-based and a failed search gives 0. A negative length or position, a start position 0
// and a NaN argument are a RuntimeError. Counts and positions are rounded to the nearest whole
// number (halves away from zero) before they are checked; a count or position past the end of
// the text just clips.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace scr {

// UTF-8 -> CP932, done once per literal and cached. Throws std::logic_error for text
// that CP932 cannot hold (a programming error, found by the first test that draws it).
std::string ToCp932(std::string_view utf8);
// CP932 -> UTF-8 for the trace and messages; a byte that does not decode becomes U+FFFD.
std::string ToUtf8(std::string_view cp932);

bool IsLeadByte(unsigned char c);
// Byte length of the character that starts at byte offset i (1 or 2; 1 at a lone lead byte at
// the end; 0 past the end). A lead byte takes whatever byte follows it as its second byte.
size_t CharLen(std::string_view s, size_t i);

int LEN(std::string_view s);
int KLEN(std::string_view s);
std::string LEFT_s(std::string_view s, double n);
std::string RIGHT_s(std::string_view s, double n);
inline constexpr double kToTheEnd = std::numeric_limits<double>::infinity();
std::string MID_s(std::string_view s, double start, double n = kToTheEnd);
std::string KLEFT_s(std::string_view s, double n);
std::string KRIGHT_s(std::string_view s, double n);
std::string KMID_s(std::string_view s, double start, double n = kToTheEnd);
// Search from byte (character) position start; an empty pattern is found at start
// when start lies within the text (or just behind it), else 0. A match must begin and end on
// character boundaries, so "\\" is never found inside a two-byte character whose second byte
// is 0x5C; INSTR still counts its result in bytes.
int INSTR(std::string_view s, std::string_view pattern, double start = 1);
int KINSTR(std::string_view s, std::string_view pattern, double start = 1);
std::string CHR_s(double code);         // one byte 0-255; any other code is an error
int ASC(std::string_view s);            // first byte (first two for a two-byte character); "" is an error
std::string SPACE_s(double n);          // more than kLongestString blanks is an error
inline constexpr size_t kLongestString = size_t{1} << 20;
// KNJ$: a JIS X 0208 code (0x2121-0x7E7E) gives that character; 0x100 + an ASCII code
// (0x120-0x17E) gives the full-width form of the ASCII character (288 the ideographic
// space, 305-313 the digits 1-9). The full-width forms are those of JIS X 0208, as the
// one-byte font shows the ASCII byte: 0x5C gives "￥", 0x7E "￣", 0x22 "”", 0x27 "’" and
// 0x2D "−". Any other code is an error.
std::string KNJ_s(double code);

}  // namespace scr

// "分数"_sj is the CP932 form of a UTF-8 literal, converted on first use and kept.
template <size_t N>
struct SjisLiteralText {
  char text[N];
  constexpr SjisLiteralText(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <SjisLiteralText L>
const std::string& operator""_sj() {
  static const std::string converted = scr::ToCp932(std::string_view(L.text, sizeof(L.text) - 1));
  return converted;
}
