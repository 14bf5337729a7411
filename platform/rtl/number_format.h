// Number texts of the run times: Pascal's width:decimals and exponent forms,
// C's "%g", and the strict parser every console uses to read numbers.
// C locale only: nothing here looks at the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// `v` rounded to `decimals` places (halves away from zero, after snapping to
// 12 significant digits), right-aligned in `width`, wider when it needs more;
// no point when `decimals` is 0. A rounded zero carries no sign.
std::string format_fixed(double v, int width, int decimals);

// An integer right-aligned in `width` (wider when needed).
std::string format_int(long long v, int width = 0);

// Pascal's exponent form in `width` characters: sign or blank, one digit, the
// point, width - 7 digits (1 to 10), "E", sign, two digits. The default form
// (no width given) is width 17: " 1.0000000000E+00".
std::string format_exp(double v, int width = 17);

// C's "%g": 6 significant digits, exponent form outside 1e-4 .. 1e6, no
// trailing zeros.
std::string format_g(double v);

// [blanks] [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits] [blanks];
// anything else, an empty text included, is not a number.
std::optional<double> parse_real(std::string_view text);
// [blanks] [sign] digits [blanks], within the range of long.
std::optional<long> parse_int(std::string_view text);

}  // namespace rtl
