// Key events of the window as BIOS keys.
#include "pc/window_keys.h"

#include <SDL2/SDL_scancode.h>

#include <string>

namespace pc::window_keys {
namespace {

Mod mods_of(uint16_t m) {
  Mod r = Mod::None;
  if (m & KMOD_SHIFT) r = r | Mod::Shift;
  if (m & KMOD_CTRL) r = r | Mod::Ctrl;
  if (m & KMOD_ALT) r = r | Mod::Alt;
  return r;
}

const char* name_of(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_RETURN:
      return "Enter";
    case SDL_SCANCODE_ESCAPE:
      return "Esc";
    case SDL_SCANCODE_TAB:
      return "Tab";
    case SDL_SCANCODE_BACKSPACE:
      return "Backspace";
    case SDL_SCANCODE_UP:
      return "Up";
    case SDL_SCANCODE_DOWN:
      return "Down";
    case SDL_SCANCODE_LEFT:
      return "Left";
    case SDL_SCANCODE_RIGHT:
      return "Right";
    case SDL_SCANCODE_HOME:
      return "Home";
    case SDL_SCANCODE_END:
      return "End";
    case SDL_SCANCODE_PAGEUP:
      return "PgUp";
    case SDL_SCANCODE_PAGEDOWN:
      return "PgDn";
    case SDL_SCANCODE_INSERT:
      return "Ins";
    case SDL_SCANCODE_DELETE:
      return "Del";
    case SDL_SCANCODE_KP_ENTER:
      return "KPEnter";
    case SDL_SCANCODE_KP_PLUS:
      return "KP+";
    case SDL_SCANCODE_KP_MINUS:
      return "KP-";
    case SDL_SCANCODE_KP_MULTIPLY:
      return "KP*";
    case SDL_SCANCODE_KP_DIVIDE:
      return "KP/";
    default:
      break;
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                     "F7", "F8", "F9", "F10", "F11", "F12"};
    return kF[code - SDL_SCANCODE_F1];
  }
  return nullptr;
}

// The keypad's digit keys: the digit, or the cursor key it carries.
const char* keypad_name(SDL_Scancode code, bool digits) {
  static const char* const kDigits[] = {"KP1", "KP2", "KP3", "KP4", "KP5",
                                        "KP6", "KP7", "KP8", "KP9", "KP0"};
  static const char* const kMoves[] = {"End",   "Down", "PgDn", "Left", nullptr,
                                       "Right", "Home", "Up",   "PgUp", "Ins"};
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) {
    int i = code - SDL_SCANCODE_KP_1;
    return digits ? kDigits[i] : kMoves[i];
  }
  if (code == SDL_SCANCODE_KP_PERIOD) return digits ? "KP." : "Del";
  return nullptr;
}

// The US letter or digit printed on a key of the letter and digit rows.
char us_char(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<char>('1' + (code - SDL_SCANCODE_1));
  if (code == SDL_SCANCODE_0) return '0';
  return 0;
}

}  // namespace

uint8_t shift_flags(uint16_t m) {
  uint8_t s = 0;
  if (m & KMOD_LSHIFT) s |= kLeftShift;
  if (m & KMOD_RSHIFT) s |= kRightShift;
  if (m & KMOD_CTRL) s |= kCtrl;
  if (m & KMOD_ALT) s |= kAlt;
  if (m & KMOD_NUM) s |= kNumLock;
  if (m & KMOD_CAPS) s |= kCapsLock;
  return s;
}

std::optional<Key> from_key_event(SDL_Scancode code, uint16_t m) {
  Mod mods = mods_of(m);
  bool ctrl = has(mods, Mod::Ctrl), alt = has(mods, Mod::Alt);
  if ((code == SDL_SCANCODE_PAUSE || code == SDL_SCANCODE_C) && ctrl && !alt)
    return named_key("Break", Mod::None);
  const char* name = name_of(code);
  // Shift turns Num Lock over for the keypad, as the BIOS does.
  if (!name) name = keypad_name(code, ((m & KMOD_NUM) != 0) != has(mods, Mod::Shift));
  if (name) {
    auto k = named_key(name, mods);
    if (!k) k = named_key(name, Mod::None);
    return k;
  }
  if (char c = us_char(code); c && (ctrl || alt)) return named_key(std::string(1, c), mods);
  if (code == SDL_SCANCODE_SPACE && (ctrl || alt)) return named_key("Space", mods);
  return std::nullopt;
}

}  // namespace pc::window_keys
