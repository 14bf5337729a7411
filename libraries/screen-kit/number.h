// The kit programs' one way to turn reals into text and text into reals:
// fixed-point output with a width and decimals, and the strict number parser
// every field, cell and data file uses. C locale only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/number_format.h"

namespace kit {

// `v` rounded to `decimals` places and right-aligned in `width` characters,
// wider when it needs more; no point when `decimals` is 0. The value is first
// snapped to 12 significant digits (the precision the programs computed in),
// so binary noise never decides a decimal half; halves round away from zero.
// A value that rounds to zero is written without a sign.
std::string FormatFixed(double v, int width, int decimals);

// An integer right-aligned in `width` characters, wider when needed.
std::string FormatInt(long long v, int width);

// The whole of `text` as a number of the programs' real, by the suite's one
// number grammar: a number, not a number, or one beyond the real's range.
rtl::RealRead ReadReal(std::string_view text);

// The whole of `text` as a number: [sign](digits[.[digits]] | .digits)
// [(e|E)[sign]digits]. Anything else ("1.2.3", ".", "-", "") is not a number.
// Magnitudes beyond the programs' real range (about 1.7e38) are not numbers
// either; magnitudes below its smallest (about 2.9e-39) read as 0.
std::optional<double> ParseReal(std::string_view text);

// The decimal value of a text for a cell or field: 0 when it is not a number
// (or one beyond the range, which the fields and the grid walk refuse).
double TextToReal(std::string_view text);

// Comparisons at decimal ties the computations cannot decide exactly:
// equal within 1e-9 * max(1, |a|, |b|).
bool NearlyEqual(double a, double b);
// a >= b, or nearly equal.
bool AtLeast(double a, double b);

}  // namespace kit
