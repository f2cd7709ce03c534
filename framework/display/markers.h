#pragma once
// The one-byte markers of the expression notation, as CP932 bytes.
namespace drill::marker {

inline constexpr char kFraction = '\xC0';  // "ﾀ": opens and closes a stacked fraction
inline constexpr char kBox = '\xDC';       // "ﾜ": the next character goes into a label box
inline constexpr char kRootEnd = '\xDD';   // "ﾝ": closes the open root
inline constexpr char kCaret = '^';        // the next character is an exponent
inline constexpr char kRoot = '!';         // small root sign
inline constexpr char kTallRoot = '#';     // tall root sign

}  // namespace drill::marker
