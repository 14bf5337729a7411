// Asking for one number on the Pascal-style console: the prompt is written
// without a line end and the number read from the rest of the line; an
// answer that is not such a number gets the caller's one-line notice and the
// prompt again.
#pragma once

#include <functional>
#include <string_view>

#include "rtl/number_format.h"
#include "rtl/pascal_console.h"

namespace rtl {

// A whole number in [lo, hi].
long ask_integer(PascalConsole& con, std::string_view prompt, long lo, long hi,
                 std::string_view notice);
// A real that `accept` takes (any real when it is empty).
double ask_real(PascalConsole& con, std::string_view prompt, std::string_view notice,
                const std::function<bool(double)>& accept = {});
// A real of `range` (blanks around it allowed): a text that is no number
// gets `notice`, a number beyond the range `range_notice`.
double ask_real(PascalConsole& con, std::string_view prompt, const RealRange& range,
                std::string_view notice, std::string_view range_notice);

}  // namespace rtl
