// The display character of a typed one-byte character: two fixed tables, keys one byte each
// and display characters two bytes each, so byte position n of a key string names character
// n of its display string.
#include "framework/display/char_walk.h"
#include "framework/display/display.h"
#include "framework/state/drill.h"
#include "screen/cp932.h"

namespace drill {

namespace {

// Capital letters: "A" shows as the Greek capital alpha, not the full-width Latin letter.
const std::string& CapitalKeys() { return " XYABCDEFGHIJKLMNOPQRSTUVWZ"_sj; }
const std::string& CapitalGlyphs() {
  return "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ"_sj;
}

// Digits, signs, the function keys' characters and small letters: "x" shows as the Greek
// small chi; "ﾀ" as the bar from which fraction bars are built.
const std::string& SignKeys() {
  return " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvwz~:"_sj;
}
const std::string& SignGlyphs() {
  return "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｚ△："_sj;
}

// Byte position of key in keys (0 when absent). An empty character is found nowhere, so an
// empty text stays empty and draws nothing.
float FindKey(const std::string& keys, const std::string& key) {
  if (key.empty()) return 0;
  return static_cast<float>(scr::INSTR(keys, key));
}

}  // namespace

void ToFullWidth(Drill& d) {
  d.HENK1_s = CapitalKeys();
  d.HENK2_s = CapitalGlyphs();
  d.HENK_s = SignKeys();
  d.HENK3_s = SignGlyphs();
  d.N1 = FindKey(d.HENK1_s, d.B_s);
  if (d.N1 != 0) d.B_s = walk::At(d.HENK2_s, static_cast<size_t>(d.N1));
  d.N = FindKey(d.HENK_s, d.B_s);
  if (d.N != 0) d.B_s = walk::At(d.HENK3_s, static_cast<size_t>(d.N));
}

}  // namespace drill
