// The window's keyboard: SDL key events and text input as BIOS keys, the way
// the terminal and scripts name them (pc/keys.h). Keys are taken by where
// they sit on the keyboard (the scan code), so Alt and Ctrl combinations are
// the PC's whatever layout the desktop has; the layout only picks the
// characters typed.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>
#include <string_view>

#include "pc/keys.h"

namespace pc::window_keys {

// The BIOS key of a key press that does not type text by itself: named keys,
// the keypad, and letters or digits with Ctrl or Alt. Null when the press is
// left to the text input that follows it (or means nothing to a PC).
std::optional<Key> from_key_event(SDL_Scancode code, uint16_t mods);

// Typed text (UTF-8) as keys; Cyrillic letters with the Russian layout's scan codes.
template <class F>
void from_text(std::string_view utf8, F&& deliver);

// The key of a Linux input key code (an X server's evdev key code less 8),
// for servers that tell the key but not, under some layouts, its scan code.
SDL_Scancode from_linux_key(int code);

// BIOS shift flags for SDL modifier state.
uint8_t shift_flags(uint16_t mods);

}  // namespace pc::window_keys

#include "pc/cp866.h"

template <class F>
void pc::window_keys::from_text(std::string_view utf8, F&& deliver) {
  for (std::size_t i = 0; i < utf8.size();) {
    int c = cp866::from_unicode(cp866::decode_utf8(utf8, i));
    if (c < 0) continue;
    if (auto k = key_for_char(static_cast<uint8_t>(c))) deliver(*k);
  }
}
