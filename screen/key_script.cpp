#include <stdexcept>
#include <string>

#include "screen/excerpt.h"
#include "screen/headless_screen.h"
#include "screen/key_names.h"

namespace scr {
namespace {

ScriptKey TextKey(char code) {
  ScriptKey k;
  k.text = std::string(1, code);
  k.label = KeyLabel(code);
  return k;
}

// Where a fault lies, for a message: "at character 12 of the key script".
std::string Where(size_t index) {
  return "at character " + std::to_string(index + 1) + " of the key script";
}

// The key of "{name}", which starts at index `at` of the script.
ScriptKey NamedKey(std::string_view name, size_t at) {
  ScriptKey k;
  if (name == "Close") {
    k.kind = ScriptKey::Kind::Close;
    k.label = "{Close}";
    return k;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) n = (c >= '0' && c <= '9') ? n * 10 + (c - '0') : -1000;
    if (n >= 1 && n <= 12 && name[1] != '0') {
      k.kind = ScriptKey::Kind::Function;
      k.function_key = n;
      k.label = "{F" + std::to_string(n) + "}";
      return k;
    }
  }
  int code = KeyCodeOfName(name);
  if (code < 0) throw std::invalid_argument("unknown key name " + Excerpt(name) + " " + Where(at));
  return TextKey(static_cast<char>(code));
}

}  // namespace

std::vector<ScriptKey> ParseKeyScript(std::string_view script) {
  std::vector<ScriptKey> keys;
  for (size_t i = 0; i < script.size();) {
    unsigned char c = static_cast<unsigned char>(script[i]);
    if (c == '{') {
      // "{{}" is the brace itself; any other name runs to the first "}".
      size_t close = script.compare(i, 3, "{{}") == 0 ? i + 2 : script.find('}', i + 1);
      if (close == std::string_view::npos)
        throw std::invalid_argument("unclosed \"{\" " + Where(i) + ": " + Excerpt(script.substr(i)));
      keys.push_back(NamedKey(script.substr(i + 1, close - i - 1), i));
      i = close + 1;
      continue;
    }
    if (c < 0x20 || c > 0x7E) {
      throw std::invalid_argument("a character that is no printable ASCII (code " + std::to_string(c) + ") " +
                                  Where(i));
    }
    keys.push_back(TextKey(static_cast<char>(c)));
    ++i;
  }
  return keys;
}

}  // namespace scr
