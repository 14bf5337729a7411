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

// Reads integers and reals typed at the cursor, one key at a time. Each reader notes where the
// field starts, then clears, edits and judges the text in a loop until it is accepted or Esc ends
// it. The two real readers leave the editing to ReadNumberText and differ in which texts they
// take. The readers set `escaped` but do not clear it, so the caller must set it to false first.
constexpr std::size_t kTextCap = 255;
constexpr uint8_t kAltQ = 16;

void ClearField(int x0, int y0) {
  GotoXY(x0, y0);
  Write(std::string(11, ' '));
  GotoXY(x0, y0);
}

// The blank moves the cursor right again, hence the second step back: from column 8 to 7, blank,
// 8, back to 7. Call it only with text left, or it wipes the column before the field.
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
    // Reset on each pass, so a text too large for the range leaves 0 and not an earlier try's
    // number.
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
        // Tested after each digit, so `v` cannot overflow: "40000" passes at 4000 and stops at
        // 40000.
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
      // Empty text stands for 0: Enter alone is taken for 0..5 but asks again for 1..5.
      in_range = lo <= 0 && 0 <= hi;
    }
    // An `escaped` already true on entry would end the loop after one pass, even with a refused
    // value.
    if (in_range || escaped) break;
  }
  WriteLn();
}

FieldEnd ReadNumberText(int x0, int y0, std::string& text, const RealFieldOptions& options) {
  ClearField(x0, y0);
  text.clear();
  for (;;) {
    pc::Key k = ReadKey();
    if ((k.ch >= '0' && k.ch <= '9') || (options.point && k.ch == '.') ||
        (options.minus && k.ch == '-')) {
      // At the cap a key is neither kept nor echoed, so screen and text stay in step for
      // Backspace.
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
      return FieldEnd::kEsc;
    } else if (k.ch == 13) {
      return FieldEnd::kEnter;
    } else if (options.f10 && IsExtended(k, pc::scan::kF10)) {
      return FieldEnd::kF10;
    } else if (options.alt_q && IsExtended(k, kAltQ)) {
      pc::exit_program(0);
    }
  }
}

void ReadRealField(double& value, bool& escaped, RealFieldOptions options) {
  value = 0;
  int x0 = WhereX(), y0 = WhereY();
  std::string text;
  for (;;) {
    bool esc = ReadNumberText(x0, y0, text, options) == FieldEnd::kEsc;
    rtl::RealRead r = ReadReal(text);
    if (esc) escaped = true;
    // A text that is no number also ends the field here; only an out-of-range number repeats it,
    // and not after Esc.
    if (r.kind != rtl::NumberRead::kOutOfRange || esc) {
      value = r.value;
      break;
    }
  }
  WriteLn();
}

void ReadCheckedRealField(double& value, bool& escaped, const std::function<bool(double)>& accept,
                          RealFieldOptions options) {
  value = 0;
  int x0 = WhereX(), y0 = WhereY();
  std::string text;
  for (;;) {
    if (ReadNumberText(x0, y0, text, options) == FieldEnd::kEsc) {
      escaped = true;
      break;
    }
    // Empty text becomes 0 but must still pass `accept`; an unreadable text gives no value and
    // starts the field over.
    std::optional<double> v = text.empty() ? std::optional<double>(0.0) : ParseReal(text);
    if (v && accept(*v)) {
      value = *v;
      break;
    }
  }
  WriteLn();
}

}  // namespace kit
