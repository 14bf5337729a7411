// Key events of the window as BIOS keys.
#include "pc/window_keys.h"

#include <SDL2/SDL_scancode.h>

#include <iterator>
#include <string>

namespace pc::window_keys {
namespace {

// Folds the left and right sides of Shift, Ctrl and Alt together and drops the lock states, so
// from_key_event has to test Num Lock on the raw SDL bits instead of on this result.
Mod mods_of(uint16_t m) {
  Mod r = Mod::None;
  if (m & KMOD_SHIFT) r = r | Mod::Shift;
  if (m & KMOD_CTRL) r = r | Mod::Ctrl;
  if (m & KMOD_ALT) r = r | Mod::Alt;
  return r;
}

// Names the keys whose meaning does not depend on Num Lock, in the spelling that named_key is
// given. Null sends from_key_event on to the keypad digits, then to letters and digits.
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
  // SDL numbers F1 to F12 without a gap, so the distance from F1 is the index: F3 gives 2, which
  // is "F3". F13 and up lie elsewhere and stay unnamed.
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
  // Both tables follow SDL's keypad order, 1 to 9 and then 0, and must stay in step. The null is
  // keypad 5, which carries no cursor key, so without digits that press yields no name.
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
  // Relies on SDL numbering the letters A to Z in alphabetical order, whatever their place on the
  // keyboard. The result is lower case; Shift travels separately in the modifiers.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<char>('1' + (code - SDL_SCANCODE_1));
  // SDL puts 0 after 9, so the range above cannot cover it: '1' plus 9 would give ':'.
  if (code == SDL_SCANCODE_0) return '0';
  return 0;
}

}  // namespace

// The caller subtracts 8 from the X key code first: 38 becomes 30, which is the A key. A code
// without an entry gives SDL_SCANCODE_UNKNOWN, which from_key_event turns into no key.
SDL_Scancode from_linux_key(int code) {
  // The main block's Linux codes are the PC's scan codes.
  static constexpr SDL_Scancode kMain[] = {
      SDL_SCANCODE_UNKNOWN,     SDL_SCANCODE_ESCAPE,
      SDL_SCANCODE_1,           SDL_SCANCODE_2,
      SDL_SCANCODE_3,           SDL_SCANCODE_4,
      SDL_SCANCODE_5,           SDL_SCANCODE_6,
      SDL_SCANCODE_7,           SDL_SCANCODE_8,
      SDL_SCANCODE_9,           SDL_SCANCODE_0,
      SDL_SCANCODE_MINUS,       SDL_SCANCODE_EQUALS,
      SDL_SCANCODE_BACKSPACE,   SDL_SCANCODE_TAB,
      SDL_SCANCODE_Q,           SDL_SCANCODE_W,
      SDL_SCANCODE_E,           SDL_SCANCODE_R,
      SDL_SCANCODE_T,           SDL_SCANCODE_Y,
      SDL_SCANCODE_U,           SDL_SCANCODE_I,
      SDL_SCANCODE_O,           SDL_SCANCODE_P,
      SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
      SDL_SCANCODE_RETURN,      SDL_SCANCODE_LCTRL,
      SDL_SCANCODE_A,           SDL_SCANCODE_S,
      SDL_SCANCODE_D,           SDL_SCANCODE_F,
      SDL_SCANCODE_G,           SDL_SCANCODE_H,
      SDL_SCANCODE_J,           SDL_SCANCODE_K,
      SDL_SCANCODE_L,           SDL_SCANCODE_SEMICOLON,
      SDL_SCANCODE_APOSTROPHE,  SDL_SCANCODE_GRAVE,
      SDL_SCANCODE_LSHIFT,      SDL_SCANCODE_BACKSLASH,
      SDL_SCANCODE_Z,           SDL_SCANCODE_X,
      SDL_SCANCODE_C,           SDL_SCANCODE_V,
      SDL_SCANCODE_B,           SDL_SCANCODE_N,
      SDL_SCANCODE_M,           SDL_SCANCODE_COMMA,
      SDL_SCANCODE_PERIOD,      SDL_SCANCODE_SLASH,
      SDL_SCANCODE_RSHIFT,      SDL_SCANCODE_KP_MULTIPLY,
      SDL_SCANCODE_LALT,        SDL_SCANCODE_SPACE,
      SDL_SCANCODE_CAPSLOCK,    SDL_SCANCODE_F1,
      SDL_SCANCODE_F2,          SDL_SCANCODE_F3,
      SDL_SCANCODE_F4,          SDL_SCANCODE_F5,
      SDL_SCANCODE_F6,          SDL_SCANCODE_F7,
      SDL_SCANCODE_F8,          SDL_SCANCODE_F9,
      SDL_SCANCODE_F10,         SDL_SCANCODE_NUMLOCKCLEAR,
      SDL_SCANCODE_SCROLLLOCK,  SDL_SCANCODE_KP_7,
      SDL_SCANCODE_KP_8,        SDL_SCANCODE_KP_9,
      SDL_SCANCODE_KP_MINUS,    SDL_SCANCODE_KP_4,
      SDL_SCANCODE_KP_5,        SDL_SCANCODE_KP_6,
      SDL_SCANCODE_KP_PLUS,     SDL_SCANCODE_KP_1,
      SDL_SCANCODE_KP_2,        SDL_SCANCODE_KP_3,
      SDL_SCANCODE_KP_0,        SDL_SCANCODE_KP_PERIOD,
  };
  // The position in kMain is the code itself, so an entry added or removed in the middle would
  // shift every key after it. The table ends at 83, the keypad period; negative codes also fall
  // through to the switch.
  if (code >= 0 && code < static_cast<int>(std::size(kMain))) return kMain[code];
  switch (code) {
    case 87:
      return SDL_SCANCODE_F11;
    case 88:
      return SDL_SCANCODE_F12;
    case 96:
      return SDL_SCANCODE_KP_ENTER;
    case 97:
      return SDL_SCANCODE_RCTRL;
    case 98:
      return SDL_SCANCODE_KP_DIVIDE;
    case 100:
      return SDL_SCANCODE_RALT;
    case 102:
      return SDL_SCANCODE_HOME;
    case 103:
      return SDL_SCANCODE_UP;
    case 104:
      return SDL_SCANCODE_PAGEUP;
    case 105:
      return SDL_SCANCODE_LEFT;
    case 106:
      return SDL_SCANCODE_RIGHT;
    case 107:
      return SDL_SCANCODE_END;
    case 108:
      return SDL_SCANCODE_DOWN;
    case 109:
      return SDL_SCANCODE_PAGEDOWN;
    case 110:
      return SDL_SCANCODE_INSERT;
    case 111:
      return SDL_SCANCODE_DELETE;
    case 119:
      return SDL_SCANCODE_PAUSE;
    default:
      return SDL_SCANCODE_UNKNOWN;
  }
}

// Shift keeps its two sides apart, while either Ctrl or either Alt sets the same flag. Insert is
// not among SDL's modifiers, so callers carry kInsertOn over from the machine's current flags.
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

// The window skips the text event after a press that returned a key here. A key returned for plain
// typing would therefore replace the character the layout gives, and a missing one lets the text
// through.
std::optional<Key> from_key_event(SDL_Scancode code, uint16_t m) {
  Mod mods = mods_of(m);
  bool ctrl = has(mods, Mod::Ctrl), alt = has(mods, Mod::Alt);
  // Tested before the letters, or Ctrl+C would come out as an ordinary Ctrl letter. Shift does not
  // matter here, but with Alt also held the press goes on to the cases below.
  if ((code == SDL_SCANCODE_PAUSE || code == SDL_SCANCODE_C) && ctrl && !alt)
    return named_key("Break", Mod::None);
  // Unequal means digits: keypad 7 with Num Lock on is "KP7", with Shift added it is "Home", and
  // with Shift alone it is "KP7" again.
  const char* name = name_of(code);
  // Shift turns Num Lock over for the keypad, as the BIOS does.
  if (!name) name = keypad_name(code, ((m & KMOD_NUM) != 0) != has(mods, Mod::Shift));
  if (name) {
    auto k = named_key(name, mods);
    // When named_key knows no such combination, the plain key is delivered instead of losing the
    // press.
    if (!k) k = named_key(name, Mod::None);
    return k;
  }
  // Without Ctrl or Alt the press is left to text input, which knows the layout. With them the
  // key's US character is used, so the combination stays the same under a Russian layout.
  if (char c = us_char(code); c && (ctrl || alt)) return named_key(std::string(1, c), mods);
  // us_char gives 0 for the space bar, so its combinations need a case of their own.
  if (code == SDL_SCANCODE_SPACE && (ctrl || alt)) return named_key("Space", mods);
  return std::nullopt;
}

}  // namespace pc::window_keys
