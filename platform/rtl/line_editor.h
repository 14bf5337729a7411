// Reading one typed line into a console window: printable characters are
// echoed, Backspace takes back the last one (also across a wrapped row),
// Enter ends the line and moves to the next row. Extended keys are consumed
// whole and ignored; Ctrl-Break and Ctrl-C end the program.
#pragma once

#include <cstddef>
#include <string>

#include "rtl/key_reader.h"
#include "rtl/text_window.h"

namespace rtl {

inline constexpr std::size_t kLineLimit = 127;

std::string read_line(TextWindow& win, KeyReader& keys, std::size_t limit = kLineLimit);

}  // namespace rtl
