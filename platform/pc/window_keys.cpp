// Key events of the window as BIOS keys.
#include "pc/window_keys.h"

#include <SDL2/SDL_keycode.h>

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

const char* name_of(SDL_Keycode sym, bool numlock) {
  switch (sym) {
    case SDLK_RETURN:
      return "Enter";
    case SDLK_ESCAPE:
      return "Esc";
    case SDLK_TAB:
      return "Tab";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_HOME:
      return "Home";
    case SDLK_END:
      return "End";
    case SDLK_PAGEUP:
      return "PgUp";
    case SDLK_PAGEDOWN:
      return "PgDn";
    case SDLK_INSERT:
      return "Ins";
    case SDLK_DELETE:
      return "Del";
    case SDLK_KP_ENTER:
      return "KPEnter";
    case SDLK_KP_PLUS:
      return "KP+";
    case SDLK_KP_MINUS:
      return "KP-";
    case SDLK_KP_MULTIPLY:
      return "KP*";
    case SDLK_KP_DIVIDE:
      return "KP/";
    default:
      break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                     "F7", "F8", "F9", "F10", "F11", "F12"};
    return kF[sym - SDLK_F1];
  }
  // The keypad: digits with Num Lock, the cursor keys without.
  static const char* const kDigits[] = {"KP0", "KP1", "KP2", "KP3", "KP4",
                                        "KP5", "KP6", "KP7", "KP8", "KP9"};
  static const char* const kMoves[] = {"Ins",   "End",   "Down", "PgDn", "Left",
                                       nullptr, "Right", "Home", "Up",   "PgUp"};
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
    int d = static_cast<int>(sym - SDLK_KP_1) + 1;
    return numlock ? kDigits[d] : kMoves[d];
  }
  if (sym == SDLK_KP_0) return numlock ? kDigits[0] : kMoves[0];
  if (sym == SDLK_KP_PERIOD) return numlock ? "KP." : "Del";
  return nullptr;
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

std::optional<Key> from_key_event(SDL_Keycode sym, uint16_t m) {
  Mod mods = mods_of(m);
  if ((sym == SDLK_PAUSE || sym == SDLK_c) && has(mods, Mod::Ctrl) && !has(mods, Mod::Alt))
    return named_key("Break", Mod::None);
  if (const char* name = name_of(sym, (m & KMOD_NUM) != 0)) {
    auto k = named_key(name, mods);
    if (!k) k = named_key(name, Mod::None);
    return k;
  }
  bool letter = sym >= SDLK_a && sym <= SDLK_z, digit = sym >= SDLK_0 && sym <= SDLK_9;
  if ((letter || digit) && (has(mods, Mod::Ctrl) || has(mods, Mod::Alt)))
    return named_key(std::string(1, static_cast<char>(sym)), mods);
  if (sym == SDLK_SPACE && (has(mods, Mod::Ctrl) || has(mods, Mod::Alt)))
    return named_key("Space", mods);
  return std::nullopt;
}

}  // namespace pc::window_keys
