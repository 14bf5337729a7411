// The kit's screen primitives: colour pairs, the two tones, hiding the
// cursor, the single-line frame, the title screen and the key wait.
#pragma once

#include <cstdint>

#include "pc/keys.h"

namespace kit {

// Text colour, then background (low three bits: 15 gives light grey).
void SetColors(int foreground, int background);
inline void SetNormal() { SetColors(15, 0); }
inline void SetHighlight() { SetColors(0, 15); }

void ClickTone();  // 1046 Hz for 100 ms
void ErrorTone();  // 220 Hz for 200 ms

// Hide (false) saves the BIOS cursor shape and switches the cursor off; show
// (true) puts the saved shape back. Always used in pairs.
void ShowCursor(bool visible);

// Single-line frame in the current colours; the interior is not cleared.
void DrawBox(int x1, int y1, int x2, int y2);

// The profile's title screen: frame, title lines, one key, cleared screen.
void ShowTitle();

// "Для продолжения нажмите любую клавишу..." at (19,24) and one whole key.
void WaitAnyKey();

// The key that ended the last title, key wait or dialog.
pc::Key LastKey();
void SetLastKey(pc::Key k);

// Forgets the saved cursor shape and the last key (kit::Start calls it).
void ResetScreenState();

}  // namespace kit
