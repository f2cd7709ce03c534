#include "screen/key_names.h"

#include "screen/keys.h"

namespace scr {
namespace {

struct NamedKey {
  std::string_view name;
  char code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", keys::kEnter}, {"BS", keys::kBackspace}, {"Del", keys::kDelete},
    {"Space", keys::kSpace}, {"Ctrl-L", keys::kCtrlL}, {"Left", keys::kLeft},
    {"Right", keys::kRight}, {"Up", keys::kUp},       {"Down", keys::kDown},
    {"{", '{'},
};

}  // namespace

int KeyCodeOfName(std::string_view name) {
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.code;
  return -1;
}

std::string KeyLabel(char code) {
  for (const NamedKey& k : kNamedKeys)
    if (k.code == code) return "{" + std::string(k.name) + "}";
  unsigned char c = static_cast<unsigned char>(code);
  if (c > 0x20 && c < 0x7F) return std::string(1, code);
  // A code that no key produces; shown by number so that the trace stays one line.
  return "{" + std::to_string(c) + "}";
}

std::string FunctionKeyLabel(int n) { return "{F" + std::to_string(n) + "}"; }

}  // namespace scr
