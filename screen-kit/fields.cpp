// ReadIntInRange and ReadRealField.
#include "screen-kit/fields.h"

#include <optional>
#include <string>

#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/number.h"
#include "screen-kit/profile.h"

namespace kit {
namespace {

// Reads numbers typed at the cursor, key by key, keeping the accepted characters in a string
// beside what is echoed. The integer field and the checked real field clear themselves and start
// again until the value is accepted or Esc comes; the plain real field takes one pass. Both real
// fields share ReadRealText and differ in what they do with its text. `escaped` is set to true but
// never cleared here, so the caller sets it to false first.
constexpr std::size_t kTextCap = 255;
constexpr uint8_t kAltQ = 16;

void ClearField(int x0, int y0) {
  GotoXY(x0, y0);
  Write(std::string(11, ' '));
  GotoXY(x0, y0);
}

// Steps back, overwrites with a space and steps back again, since writing the space moves the
// cursor on.
void BackOne() {
  GotoXY(WhereX() - 1, WhereY());
  WriteChar(' ');
  GotoXY(WhereX() - 1, WhereY());
}

}  // namespace

void ReadIntInRange(int lo, int hi, int& value, bool& escaped) {
  int x0 = WhereX(), y0 = WhereY();
  auto cap = static_cast<std::size_t>(profile().int_text_cap);
  for (;;) {
    value = 0;
    std::string text;
    ClearField(x0, y0);
    for (;;) {
      pc::Key k = ReadKey();
      if (k.ch >= '0' && k.ch <= '9') {
        // A digit past the cap is echoed all the same, but not kept.
        if (text.size() < cap) text += static_cast<char>(k.ch);
        WriteChar(k.ch);
      } else if (k.ch == 8) {
        // With no text kept Backspace does nothing, so it can't take the cursor left of the field.
        if (!text.empty()) {
          BackOne();
          text.pop_back();
        }
      } else if (k.ch == 27) {
        escaped = true;
        break;
      } else if (k.ch == 13) {
        break;
      }
    }
    bool in_range = false;
    if (!text.empty()) {
      // Past 16 bits counts as out of range; the digits cap keeps this finite.
      long long v = 0;
      bool fits = true;
      for (char c : text) {
        v = v * 10 + (c - '0');
        // 32768 stops here with `value` still 0 and in_range false, so Enter only clears the field
        // for another try.
        if (v > 32767) {
          fits = false;
          break;
        }
      }
      if (fits) {
        value = static_cast<int>(v);
        in_range = lo <= value && value <= hi;
      }
    } else {
      // An empty text stands for 0 and passes only when the range holds 0.
      in_range = lo <= 0 && 0 <= hi;
    }
    if (in_range || escaped) break;
  }
  WriteLn();
}

namespace {

// One pass of a real field from a cleared field at (x0, y0): its text, and
// whether Esc ended it.
std::string ReadRealText(int x0, int y0, bool& escaped, const RealFieldOptions& options) {
  ClearField(x0, y0);
  std::string text;
  for (;;) {
    pc::Key k = ReadKey();
    if ((k.ch >= '0' && k.ch <= '9') || k.ch == '.' || (options.minus && k.ch == '-')) {
      if (text.size() < kTextCap) {
        text += static_cast<char>(k.ch);
        WriteChar(k.ch);
      }
    } else if (k.ch == 8) {
      if (!text.empty()) {
        BackOne();
        text.pop_back();
      }
    } else if (k.ch == 27) {
      escaped = true;
      return text;
    } else if (k.ch == 13) {
      return text;
    } else if (options.alt_q && IsExtended(k, kAltQ)) {
      pc::exit_program(0);
    }
  }
}

}  // namespace

void ReadRealField(double& value, bool& escaped, RealFieldOptions options) {
  value = 0;
  int x0 = WhereX(), y0 = WhereY();
  std::string text = ReadRealText(x0, y0, escaped, options);
  if (!text.empty()) value = TextToReal(text);
  WriteLn();
}

void ReadCheckedRealField(double& value, bool& escaped, const std::function<bool(double)>& accept,
                          RealFieldOptions options) {
  value = 0;
  int x0 = WhereX(), y0 = WhereY();
  for (;;) {
    bool esc = false;
    std::string text = ReadRealText(x0, y0, esc, options);
    // `value` is still 0 here: a half-typed text is dropped, unlike in ReadRealField, which
    // converts it even after Esc.
    if (esc) {
      escaped = true;
      break;
    }
    std::optional<double> v = text.empty() ? std::optional<double>(0.0) : ParseReal(text);
    if (v && accept(*v)) {
      value = *v;
      break;
    }
  }
  WriteLn();
}

}  // namespace kit
