// The two field editors. Both position with gotoxy, so (x, y) counts inside
// the current console window, and both return the key that ended the edit:
// a character code (9 Tab, 13 Enter, 27 Esc) or the scan code of an
// extended key. A field holds at most `max` - 1 characters.
#pragma once

#include <cstdint>
#include <string>

namespace text_window {

// Overwrite editor with Home/End/Left/Right; ends on Tab, Enter, Esc, Up (72),
// Down (80).
int read_str(int x, int y, uint8_t attr, std::string& text, int max);
// Digits and the decimal point, appended at the end; ends on Tab, Enter, Esc,
// F1..F5 (59..63), Up (72), Left (75), Right (77), Down (80).
int read_num(int x, int y, uint8_t attr, std::string& text, int max);

}  // namespace text_window
