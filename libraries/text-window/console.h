// The one C-style console of a program built on the library: its window,
// current attribute and key reads are shared by every screen function.
#pragma once

#include "rtl/c_console.h"

namespace text_window {

rtl::CConsole& con();

// Back to the start-up state: a fresh console (whole screen, attribute 7) and
// the library's globals at their initial values.
void reset_library();

}  // namespace text_window
