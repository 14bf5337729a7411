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

// The one grammar every program reads reals by:
//   [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits]
// and how one kind of real bounds it: larger magnitudes are out of range,
// smaller ones read as 0; blanks around the number where the reader allows them.
struct RealRange {
  double max = 1.7976931348623157e308;
  double min = 0;
  bool blanks = true;
  bool single = false;  // the value is the single nearest the text
};
// Single precision, as the numeric programs compute.
inline constexpr RealRange kSingleRange{3.4028234663852886e38, 1.1754943508222875e-38, true, true};
// The 6-byte real of the Pascal-built programs; their fields and files hold no blanks.
inline constexpr RealRange kReal48Range{1.7014118346046923e38, 2.938735877055719e-39, false};

enum class NumberRead { kNotNumber, kNumber, kOutOfRange };
struct RealRead {
  NumberRead kind = NumberRead::kNotNumber;
  double value = 0;
  explicit operator bool() const { return kind == NumberRead::kNumber; }
};

// The whole of `text` as a number of `range`; an empty text is not a number.
RealRead read_real(std::string_view text, const RealRange& range = {});
// read_real over the full double range, blanks allowed: the consoles' reader.
std::optional<double> parse_real(std::string_view text);
// The number that begins `text` after blanks, as the C run time's atof reads
// it ("0.5x" gives 0.5, "1.2.3" 1.2); 0 when none does.
double leading_real(std::string_view text);
// [blanks] [sign] digits [blanks], within the range of long.
std::optional<long> parse_int(std::string_view text);

}  // namespace rtl
