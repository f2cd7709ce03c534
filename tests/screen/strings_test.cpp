// Code page 932 conversion and the byte-wise and character-wise string functions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "screen/cp932.h"
#include "screen/errors.h"

namespace scr {
namespace {

// got is computed while the case list is built, so every call in a list runs before any
// comparison, and a throwing call stops the whole test.
struct TextCase {
  const char* call;
  std::string got;
  std::string want;
};

// Whether the brace list holds strings or ints decides which ExpectAll overload runs.
void ExpectAll(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

struct NumberCase {
  const char* call;
  int got;
  int want;
};

void ExpectAll(const std::vector<NumberCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

// Marker, two kanji, ASCII, a row-13 circled digit and two more markers: 10 bytes, 7 characters.
const std::string& Mixed() {
  // The static string is converted on the first call only, and each test reads the same bytes
  // through the returned reference.
  static const std::string text = "ﾀ分数a①ﾜﾝ"_sj;
  return text;
}

// Checking each pair in both directions makes these texts exact round trips. ASCII and the empty
// string pass through unchanged.
TEST(Cp932Conversion, KnownTextsConvertBothWays) {
  struct Pair {
    const char* utf8;
    std::string cp932;
  };
  const Pair pairs[] = {
      {"分数", "\x95\xAA\x90\x94"}, {"①", "\x87\x40"},     {"ﾀ", "\xC0"},
      {"ﾜ", "\xDC"},                 {"ﾝ", "\xDD"},         {"　", "\x81\x40"},
      {"ｱ", "\xB1"},                 {"x=-2", "x=-2"},      {"安", "\x88\xC0"},
      {"", ""},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(ToCp932(p.utf8), p.cp932) << p.utf8;
    EXPECT_EQ(ToUtf8(p.cp932), p.utf8) << p.utf8;
  }
}

// ToCp932 must throw std::logic_error with the input text in its message. Any other exception type
// escapes the catch and fails the test.
TEST(Cp932Conversion, TextWithoutCp932FormIsAProgrammingErrorNamingIt) {
  try {
    ToCp932("ok 한");
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("ok 한"), std::string::npos) << e.what();
  }
}

// Each byte or pair that cannot be decoded becomes one U+FFFD, whose UTF-8 form is kBad. A lead
// byte whose next byte cannot complete a pair gives one replacement and keeps that next byte. An
// unassigned but well-formed pair gives a single replacement.
TEST(Cp932Conversion, UndecodableBytesBecomeReplacementCharacters) {
  const std::string kBad = "\xEF\xBF\xBD";
  ExpectAll({
      {"lone 0x80", ToUtf8("\x80"), kBad},
      {"0xFD-0xFF", ToUtf8("a\xFD\xFE\xFF" "b"), "a" + kBad + kBad + kBad + "b"},
      {"lead byte at the end", ToUtf8("a\x81"), "a" + kBad},
      {"lead byte before a blank keeps the blank", ToUtf8("\x81 b"), kBad + " b"},
      {"unassigned pair is one character", ToUtf8("\x85\x40x"), kBad + "x"},
      {"decoding goes on after a fault", ToUtf8("\x80\x95\xAA"), kBad + "分"},
  });
}

// Two separate uses of the same _sj literal must give the very same string object.
TEST(Cp932Conversion, LiteralConvertsOnceAndKeepsTheResult) {
  EXPECT_EQ("ﾀ"_sj, "\xC0");
  const std::string* first = &"分数"_sj;
  const std::string* second = &"分数"_sj;
  EXPECT_EQ(first, second);
}

// The loop uses an int because an unsigned char counter could never reach 256. All 256 byte values
// are checked.
TEST(Cp932Bytes, LeadBytesAreTheTwoCp932Ranges) {
  for (int c = 0; c < 256; ++c) {
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(c)), lead) << c;
  }
}

// t holds a kanji at bytes 0-1, the marker at 2, 'a' at 3 and a lone 0x81 at 4, for a length of 5.
// A lead byte at the end counts as one byte, so CharLen never reaches past the text.
TEST(Cp932Bytes, CharLenSeesPairsKanaAndALoneLeadByte) {
  const std::string t = "分ﾀa"_sj + "\x81";
  ExpectAll({
      {"kanji", static_cast<int>(CharLen(t, 0)), 2},
      {"kana marker", static_cast<int>(CharLen(t, 2)), 1},
      {"ascii", static_cast<int>(CharLen(t, 3)), 1},
      {"lone lead at end", static_cast<int>(CharLen(t, 4)), 1},
      {"past the end", static_cast<int>(CharLen(t, 5)), 0},
  });
}

// Mixed() lays out as ﾀ(1) 分(2) 数(2) a(1) ①(2) ﾜ(1) ﾝ(1), which is 10 bytes and 7 characters. A
// trailing lone lead byte counts as one character.
TEST(Cp932Strings, LengthsCountBytesOrCharacters) {
  ExpectAll({
      {"LEN", LEN(Mixed()), 10},
      {"KLEN", KLEN(Mixed()), 7},
      {"LEN empty", LEN(""), 0},
      {"KLEN empty", KLEN(""), 0},
      {"KLEN lone lead", KLEN("a\x81"), 2},
      {"KLEN kana only", KLEN("ﾀﾜﾝｱ"_sj), 4},
  });
}

// Byte positions in Mixed() are 1 ﾀ, 2-3 分, 4-5 数, 6 a, 7-8 ①, 9 ﾜ, 10 ﾝ, so MID 2,4 is 分数 and
// LEFT 2 cuts 分 after its lead byte. Counts past the end clip, and a MID start from 11 upward
// gives "". Arguments round to the nearest integer, halves away from zero. MID("abcdef", 1.6, 2.5)
// becomes start 2, count 3, which is "bcd". -0.4 rounds to 0 and is accepted.
TEST(Cp932Strings, ByteWiseFunctionsCountBytes) {
  const std::string& s = Mixed();
  ExpectAll({
      {"LEFT 3", LEFT_s(s, 3), "ﾀ分"_sj},
      {"LEFT 2 splits the kanji", LEFT_s(s, 2), "\xC0\x95"},
      {"LEFT 0", LEFT_s(s, 0), ""},
      {"LEFT past the end", LEFT_s(s, 99), s},
      {"RIGHT 2", RIGHT_s(s, 2), "ﾜﾝ"_sj},
      {"RIGHT past the end", RIGHT_s(s, 99), s},
      {"MID 2,4", MID_s(s, 2, 4), "分数"_sj},
      {"MID to the end", MID_s(s, 7), "①ﾜﾝ"_sj},
      {"MID count clips", MID_s(s, 9, 50), "ﾜﾝ"_sj},
      {"MID just behind the end", MID_s(s, 11), ""},
      {"MID far behind the end", MID_s(s, 99, 3), ""},
      {"MID count 0", MID_s(s, 2, 0), ""},
      {"counts round to the nearest", MID_s("abcdef", 1.6, 2.5), "bcd"},
      {"a small negative count rounds to 0", LEFT_s("abc", -0.4), ""},
  });
}

// By character, Mixed() is 1 ﾀ, 2 分, 3 数, 4 a, 5 ①, 6 ﾜ, 7 ﾝ. So KMID 7,5 clips to ﾝ, and KMID 8
// starts just behind the end and gives "".
TEST(Cp932Strings, CharacterWiseFunctionsCountCharacters) {
  const std::string& s = Mixed();
  ExpectAll({
      {"KLEFT 3", KLEFT_s(s, 3), "ﾀ分数"_sj},
      {"KLEFT past the end", KLEFT_s(s, 99), s},
      {"KRIGHT 3", KRIGHT_s(s, 3), "①ﾜﾝ"_sj},
      {"KRIGHT 0", KRIGHT_s(s, 0), ""},
      {"KRIGHT past the end", KRIGHT_s(s, 99), s},
      {"KMID 2,2", KMID_s(s, 2, 2), "分数"_sj},
      {"KMID to the end", KMID_s(s, 5), "①ﾜﾝ"_sj},
      {"KMID count clips", KMID_s(s, 7, 5), "ﾝ"_sj},
      {"KMID just behind the end", KMID_s(s, 8), ""},
      {"KRIGHT keeps a lone lead byte", KRIGHT_s("a\x81", 1), "\x81"},
      {"KLEFT over ascii", KLEFT_s("(3,-2)", 2), "(3"},
  });
}

// INSTR gives a byte position and KINSTR a character position, both 1-based, with 0 for no match.
// The start position itself is searched. An empty pattern matches at the start while the start is
// at most the length + 1, so an empty pattern in an empty text gives 1.
TEST(Cp932Strings, SearchesGiveOneBasedPositions) {
  const std::string& s = Mixed();
  ExpectAll({
      {"INSTR kanji", INSTR(s, "数"_sj), 4},
      {"INSTR marker", INSTR(s, "ﾜ"_sj), 9},
      {"INSTR from its own position", INSTR(s, "a", 6), 6},
      {"INSTR from behind it", INSTR(s, "a", 7), 0},
      {"INSTR missing", INSTR(s, "x"), 0},
      {"INSTR longer than the text", INSTR("ab", "abc"), 0},
      {"INSTR start far behind", INSTR(s, "a", 50), 0},
      {"INSTR comma", INSTR("(10,-3)", ","), 4},
      {"INSTR empty pattern", INSTR(s, "", 3), 3},
      {"INSTR empty pattern just behind", INSTR(s, "", 11), 11},
      {"INSTR empty pattern beyond", INSTR(s, "", 12), 0},
      {"INSTR empty in empty", INSTR("", ""), 1},
      {"KINSTR kanji", KINSTR(s, "数"_sj), 3},
      {"KINSTR markers", KINSTR(s, "ﾜﾝ"_sj), 6},
      {"KINSTR from its own position", KINSTR(s, "①"_sj, 5), 5},
      {"KINSTR from behind it", KINSTR(s, "①"_sj, 6), 0},
      {"KINSTR empty pattern just behind", KINSTR(s, "", 8), 8},
      {"KINSTR empty pattern beyond", KINSTR(s, "", 9), 0},
  });
}

// With 表 at bytes 1-2 and ソ at 3-4, the first standalone backslash is at byte 5. A start of 2 lies
// inside the first 表, which is not matched, so the search finds the next one at 3. A pattern
// ending in 表's lead byte would end mid-character, so it finds nothing.
TEST(Cp932Strings, SearchesNeverMatchInsideATwoByteCharacter) {
  // The second bytes of 表 and ソ are 0x5C ("\"), that of 安 is 0xC0 (the marker ﾀ).
  const std::string yen = "表ソ\\"_sj;
  const std::string marker = "安ﾀ"_sj;
  ExpectAll({
      {"INSTR backslash", INSTR(yen, "\\"), 5},
      {"KINSTR backslash", KINSTR(yen, "\\"), 3},
      {"INSTR marker", INSTR(marker, "ﾀ"_sj), 3},
      {"KINSTR marker", KINSTR(marker, "ﾀ"_sj), 2},
      {"pattern ending inside a kanji", INSTR("a表"_sj, "a\x95"), 0},
      {"start on a second byte", INSTR("表表"_sj, "表"_sj, 2), 3},
  });
}

// For a two-byte character, ASC gives lead * 256 + second byte, so 分 gives 0x95AA. For any other
// first byte it gives that byte. CHR_s makes one byte for each code 0-255, including NUL.
TEST(Cp932Strings, CodesAndBlanks) {
  ExpectAll({
      {"ASC ascii", ASC("A"), 65},
      {"ASC kanji", ASC("分数"_sj), 0x95AA},
      {"ASC marker", ASC("ﾀ4"_sj), 0xC0},
      {"ASC lone lead", ASC("\x81"), 0x81},
  });
  ExpectAll({
      {"CHR 65", CHR_s(65), "A"},
      {"CHR 0", CHR_s(0), std::string(1, '\0')},
      {"CHR marker", CHR_s(0xDD), "ﾝ"_sj},
      {"CHR 13", CHR_s(13), "\r"},
      {"SPACE 3", SPACE_s(3), "   "},
      {"SPACE 0", SPACE_s(0), ""},
  });
}

// KNJ_s takes a JIS code with the row in the high byte and the cell in the low byte, each from
// 0x21 to 0x7E, and gives the two-byte code page 932 form; 0x2121 gives the ideographic space.
// Codes 0x120-0x17E give full-width forms of ASCII 0x20-0x7E. For example, 305 = 0x131 is ASCII
// 0x31, which gives full-width 1.
TEST(Cp932Strings, KnjGivesJisCharactersAndFullWidthAscii) {
  ExpectAll({
      {"ideographic space", KNJ_s(0x2121), "　"_sj},
      {"circled one", KNJ_s(0x2D21), "①"_sj},
      {"kanji 分", KNJ_s(0x4A2C), "分"_sj},
      {"last row and cell", KNJ_s(0x7E7E), "\xEF\xFC"},
      {"odd row past cell 0x5F skips 0x7F", KNJ_s(0x2160), "\x81\x80"},
      {"288 blank", KNJ_s(288), "　"_sj},
      {"305 digit 1", KNJ_s(305), "１"_sj},
      {"313 digit 9", KNJ_s(313), "９"_sj},
  });
  // Every full-width ASCII form, 0x120-0x17E, against the JIS X 0208 characters.
  const std::string want =
      "　！”＃＄％＆’（）＊＋，−．／０１２３４５６７８９：；＜＝＞？"
      "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
      "｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
  // All 95 results are joined and compared once with the converted reference.
  std::string got;
  for (int code = 0x120; code <= 0x17E; ++code) got += KNJ_s(code);
  EXPECT_EQ(got, ToCp932(want));
}

// -1 stays -1 after rounding and is refused, unlike -0.4 above. Start positions below 1, NaN
// counts, an empty ASC argument, CHR codes outside 0-255, SPACE lengths above kLongestString and
// codes outside the KNJ table all throw RuntimeError.
TEST(Cp932Strings, BadArgumentsAreRuntimeErrors) {
  const std::string& s = Mixed();
  const double nan = std::nan("");
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"LEFT -1", [&] { LEFT_s(s, -1); }},
      {"LEFT NaN", [&] { LEFT_s(s, nan); }},
      {"RIGHT -1", [&] { RIGHT_s(s, -1); }},
      {"MID start 0", [&] { MID_s(s, 0); }},
      {"MID start -1", [&] { MID_s(s, -1, 2); }},
      {"MID count -1", [&] { MID_s(s, 1, -1); }},
      {"KLEFT -1", [&] { KLEFT_s(s, -1); }},
      {"KRIGHT -1", [&] { KRIGHT_s(s, -1); }},
      {"KMID start 0", [&] { KMID_s(s, 0); }},
      {"KMID count -2", [&] { KMID_s(s, 1, -2); }},
      {"INSTR start 0", [&] { INSTR(s, "a", 0); }},
      {"INSTR empty pattern start 0", [&] { INSTR(s, "", 0); }},
      {"KINSTR start -1", [&] { KINSTR(s, "a", -1); }},
      {"ASC empty", [&] { ASC(""); }},
      {"CHR 256", [&] { CHR_s(256); }},
      {"CHR -1", [&] { CHR_s(-1); }},
      {"SPACE -1", [&] { SPACE_s(-1); }},
      {"SPACE too long", [&] { SPACE_s(static_cast<double>(kLongestString) + 1); }},
      {"KNJ below the table", [&] { KNJ_s(0x2120); }},
      {"KNJ cell 0x7F", [&] { KNJ_s(0x217F); }},
      {"KNJ row 0x7F", [&] { KNJ_s(0x7F21); }},
      {"KNJ 0x11F", [&] { KNJ_s(0x11F); }},
      {"KNJ 0x17F", [&] { KNJ_s(0x17F); }},
      {"KNJ shift-jis code", [&] { KNJ_s(0x8140); }},
      {"KNJ 0", [&] { KNJ_s(0); }},
  };
  for (const auto& [call, run] : calls) EXPECT_THROW(run(), RuntimeError) << call;
}

}  // namespace
}  // namespace scr
