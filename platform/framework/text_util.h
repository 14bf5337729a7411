// Code page 866 letter case and the ~hot~ letter convention of menu, label
// and button texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Upper case over code page 866 (Latin and Cyrillic, Ё/ё included).
uint8_t upperCase(uint8_t c);
// Length of a text without its tilde marks.
int cstrLen(std::string_view s);
// The hot letter (between the first pair of tildes), upper case; 0 when none.
uint8_t hotKey(std::string_view s);
// True when key `keyCode`/`charCode` picks the hot letter of `s`: Alt with its
// key always, the bare letter when `plain` allows it.
bool hotKeyPressed(std::string_view s, uint16_t keyCode, uint8_t charCode, bool plain);

}  // namespace fw
