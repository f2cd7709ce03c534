#pragma once
// A piece of someone's text quoted in a one-line message: short, and without line breaks.
#include <string>
#include <string_view>

namespace scr {

// The text in double quotes: its first 40 characters at most (then "..."), control codes
// and bytes beyond ASCII written as escapes (\n, \t, \x7f), so a message stays one line.
std::string Excerpt(std::string_view text);

}  // namespace scr
