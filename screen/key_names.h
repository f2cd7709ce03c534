#pragma once
// Names of the keys that are no printable character, shared by the key script and the trace.
#include <string>
#include <string_view>

namespace scr {

// The key's code for a name such as "Enter" or "Ctrl-L"; -1 when there is no such name.
int KeyCodeOfName(std::string_view name);
// The trace label of a key byte: "a", "{Enter}", "{Space}", "{{}".
std::string KeyLabel(char code);
std::string FunctionKeyLabel(int n);  // "{F3}"

}  // namespace scr
