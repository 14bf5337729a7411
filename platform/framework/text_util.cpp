// Letter case and hot letters.
#include "framework/text_util.h"

#include "framework/event.h"

namespace fw {

// Turns code page 866 letters into upper case by byte offsets and finds the letter after the first
// tilde, which hotKeyPressed compares with a key.
uint8_t upperCase(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  if (c >= 0xA0 && c <= 0xAF) return static_cast<uint8_t>(c - 0x20);  // а..п
  // The lower-case Cyrillic letters lie in two blocks, hence two offsets: 0xE0 becomes 0x90 here.
  if (c >= 0xE0 && c <= 0xEF) return static_cast<uint8_t>(c - 0x50);  // р..я
  if (c == 0xF1) return 0xF0;                                         // ё
  return c;
}

int cstrLen(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (c != '~') ++n;
  return n;
}

uint8_t hotKey(std::string_view s) {
  auto p = s.find('~');
  if (p == std::string_view::npos || p + 1 >= s.size()) return 0;
  return upperCase(static_cast<uint8_t>(s[p + 1]));
}

bool hotKeyPressed(std::string_view s, uint16_t keyCode, uint8_t charCode, bool plain) {
  uint8_t h = hotKey(s);
  if (h == 0) return false;
  // A low byte of zero marks a key without a character, as Alt combinations are.
  if (keyCode != 0 && (keyCode & 0xFF) == 0 && keyCode == getAltCode(h)) return true;
  return plain && charCode != 0 && upperCase(charCode) == h;
}

}  // namespace fw
