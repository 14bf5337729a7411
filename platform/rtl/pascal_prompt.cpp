// Asking for one number (see pascal_prompt.h).
#include "rtl/pascal_prompt.h"

namespace rtl {

long ask_integer(PascalConsole& con, std::string_view prompt, long lo, long hi,
                 std::string_view notice) {
  for (;;) {
    con.Write(prompt);
    // An unreadable line and a number outside the limits share one notice. `v` is tested first, as
    // it may be empty.
    if (auto v = con.ReadInteger(); v && *v >= lo && *v <= hi) return *v;
    con.WriteLn(notice);
  }
}

double ask_real(PascalConsole& con, std::string_view prompt, std::string_view notice,
                const std::function<bool(double)>& accept) {
  for (;;) {
    con.Write(prompt);
    // An empty `accept` must be skipped, since calling an empty std::function throws.
    if (auto v = con.ReadReal(); v && (!accept || accept(*v))) return *v;
    con.WriteLn(notice);
  }
}

double ask_real(PascalConsole& con, std::string_view prompt, const RealRange& range,
                std::string_view notice, std::string_view range_notice) {
  // Works on a copy with blanks allowed: kReal48Range forbids them, and " 5" typed at the prompt
  // would be refused.
  RealRange spaced = range;
  spaced.blanks = true;
  for (;;) {
    con.Write(prompt);
    RealRead r = read_real(con.ReadLn(), spaced);
    if (r) return r.value;
    con.WriteLn(r.kind == NumberRead::kOutOfRange ? range_notice : notice);
  }
}

}  // namespace rtl
