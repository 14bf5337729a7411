// The handlers the menu bar runs and the pickers they share.
#pragma once

#include "text-window/menu.h"

namespace tavrimon {

// The rank picker (7 items on row 6) and the comparison picker (5 items).
text_window::HMenu& mrang();
text_window::HMenu& mkr_ocen();

void W_A();
void W_K();
void LPR_A();
void LPR_K();
void D_file();
// Both data-file prompts back to "primer.txt".
void reset_file_names();
void Sav_file();
void Result0();
void Result1();

// Moves the check mark of the method pull-down to `m`.
void mark_method(int m);

}  // namespace tavrimon
