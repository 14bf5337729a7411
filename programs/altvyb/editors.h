// The field editors: numbers edited digit place by digit place, the
// preference stepped by halves with its mirrored cell, and the one-line
// text editor. `per` and `f` tell the calling screen how a field was left.
#pragma once

#include <cstdint>

namespace altvyb {

// How the last editor was left: Enter (or past the right end), Left at the
// first place, Tab (Right in the min/max field), Up, Down.
extern uint8_t per;
namespace way {
inline constexpr uint8_t kEnter = 0, kLeft = 1, kTab = 2, kUp = 3, kDown = 4;
}
// F2 ended the last editor.
extern uint8_t f;

// A value 0..999.99 shown "%06.2f"; -1 when left with a confirmed Esc.
float input2_2(float value, int x, int y);
// A value 0..9.99 shown "%4.2f"; -1 when left with a confirmed Esc.
float input1_2(float value, int x, int y);
// A preference 0, 0.5 or 1 ("%4.2f"), with 1 - value in the mirrored cell
// of the preference table; -1 when left with a confirmed Esc.
float input1(float value, int x, int y);
// Edits `text` (at most 25 characters, NUL-terminated) in a field of `width`
// at (x, y); -1 when left with Esc (confirmed when `confirm`), else 0.
int input_s(char* text, int width, int x, int y, bool confirm);

}  // namespace altvyb
