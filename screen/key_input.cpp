/*
 * Turns window keyboard events into the byte codes that the drills read. Committed UTF-8 text is
 * folded to ASCII bytes, and keys without text are mapped from their SDL key code through two
 * lookup tables.
 */
#include "screen/key_input.h"

#include <SDL.h>

#include "screen/keys.h"

namespace scr {
namespace {

// One code point from UTF-8; advances i. Malformed bytes give 0xFFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  // Counts the continuation bytes from the lead byte's high bits; the mask 0x3F >> more then keeps
  // 5, 4 or 3 payload bits.
  int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (more < 0) return 0xFFFD;
  char32_t cp = more == 0 ? c : c & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // A bad continuation byte is left unread, so the next call takes it as a new lead byte.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

struct SymCode {
  SDL_Keycode sym;
  int code;
};

constexpr SymCode kPlainKeys[] = {
    {SDLK_RETURN, keys::kEnter},     {SDLK_KP_ENTER, keys::kEnter}, {SDLK_RETURN2, keys::kEnter},
    {SDLK_BACKSPACE, keys::kBackspace}, {SDLK_DELETE, keys::kDelete}, {SDLK_RIGHT, keys::kRight},
    {SDLK_LEFT, keys::kLeft},         {SDLK_UP, keys::kUp},          {SDLK_DOWN, keys::kDown},
};

constexpr SDL_Keycode kFunctionKeys[12] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                           SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};

}  // namespace

std::string FoldTextInput(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    // Full-width forms sit 0xFEE0 above ASCII, so U+FF21 becomes 0x41, "A".
    if (cp >= 0x20 && cp <= 0x7E) out += static_cast<char>(cp);
    else if (cp >= 0xFF01 && cp <= 0xFF5E) out += static_cast<char>(cp - 0xFEE0);
    else if (cp == 0x3000) out += ' ';
  }
  return out;
}

int KeyPressCode(int sym, bool ctrl) {
  if (ctrl && (sym == SDLK_l)) return keys::kCtrlL;
  for (const SymCode& k : kPlainKeys)
    if (k.sym == sym) return k.code;
  // Function key n gives kFunctionKeyBase + n, so F3 gives 1003.
  for (int n = 0; n < 12; ++n)
    if (kFunctionKeys[n] == sym) return kFunctionKeyBase + n + 1;
  return -1;
}

}  // namespace scr
