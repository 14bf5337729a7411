// Field editors. The place under the cursor is kept as a power of ten and
// its value taken from single-precision constants, as the editors compared it.
#include "editors.h"

#include <cstring>
#include <string>

#include "console.h"
#include "messages.h"

namespace altvyb {

// Each editor loops on read_code, changes its value, redraws it in 0x2F and repaints it in 0x70
// when a key ends the field normally. How the field was left is reported through two shared bytes:
// per is 1 for Left at the start, 2 for Tab in the text editor, 3 for Up, 4 for Down and 0
// otherwise, while f is 1 after F2. Both are cleared on entry, so a caller has to read them before
// it starts the next editor.
uint8_t per = 0;
uint8_t f = 0;

namespace {

constexpr float kPlace[5] = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
// e runs from -2 (hundredths) to 2 (hundreds), hence the shift by 2.
float place_value(int e) { return kPlace[e + 2]; }

// Layout of one kind of number field.
struct NumberField {
  const char* format;
  int top;          // highest place (power of ten)
  int position[5];  // text position of places -2..2
};
constexpr NumberField kThreeDigits{"%06.2f", 2, {5, 4, 2, 1, 0}};
// The -1 entries stand for tens and hundreds, which e cannot reach because it starts at top = 0
// and Left at top ends the edit.
constexpr NumberField kOneDigit{"%4.2f", 0, {3, 2, 0, -1, -1}};

std::string shown(const NumberField& nf, float v) { return fmt(nf.format, unsigned_zero(v)); }

enum class Mode { kDigits, kHalves };

float edit_number(const NumberField& nf, Mode mode, float value, int x, int y) {
  per = 0;
  f = 0;
  int e = nf.top;
  std::string text = shown(nf, value);
  put_text(x, y, 0x2F, text);
  // The preference editor also shows the mirrored cell of its table.
  auto mirror = [&] {
    // Halves mode edits one of a pair whose values add up to 1. A cell at x 16, y 5 has its
    // partner at x 9, y 7, and the same formula leads from there back to 16, 5.
    if (mode == Mode::kHalves)
      put_text(((y - 3) / 2) * 7 + 2, ((x - 7) / 7) * 2 + 5, 0x70, shown(nf, 1 - value));
  };
  mirror();
  cursor_to(mode == Mode::kDigits ? x + nf.position[e + 2] : x, y);
  for (bool done = false; !done;) {
    uint16_t code = read_code();
    int ch = code & 0xFF;
    int d = mode == Mode::kDigits ? digit_of(code) : -1;
    if (d >= 0) {
      int pos = nf.position[e + 2];
      // The old digit is read from the text on screen, so it is the rounded digit the user sees. A
      // position without a digit counts as 0.
      int c = pos < int(text.size()) && text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : 0;
      double p = place_value(e);
      // The old digit's share is taken out and the new one put in: 12.34 with e = 1 and a typed 5
      // gives 12.34 - 10 + 50 = 52.34.
      value = static_cast<float>(double(value) - c * p + d * p);
      // A digit in the hundredths leaves e at -3, which ends the edit; the check before cursor_to
      // below keeps that e from being used as an index.
      if (--e < -2) done = true;
    } else if (mode == Mode::kDigits && is_point(code)) {
      if (e > -1) {
        // Digits fill from the highest place, so the point shifts them down to the units. A 5
        // typed into 000.00 makes 500 with e = 1, and the point gives 500 / (10 * 10) = 5.00 and
        // goes on at the tenths.
        value = static_cast<float>(double(value) / (10 * double(place_value(e))));
        e = -1;
      }
    } else if (mode == Mode::kHalves && (ch == '-' || ch == '_')) {
      // The exact comparisons here and below work because 0, 0.5 and 1 have no rounding error in a
      // float; a starting value has to be one of these.
      if (value != 0) value -= 0.5f;
    } else if (mode == Mode::kHalves && (ch == '+' || ch == '=')) {
      if (value != 1) value += 0.5f;
    } else if (code == key::kLeft) {
      if (e == nf.top)
        per = 1, done = true;
      else if (e == -2)
        e = -1;
      else
        ++e;
    } else if (code == key::kRight) {
      if (e > -2)
        --e;
      else
        done = true;
    } else if (code == key::kUp) {
      per = 3, done = true;
    } else if (code == key::kDown) {
      per = 4, done = true;
    } else if (code == key::kEnter) {
      done = true;
    } else if (code == key::kF2) {
      f = 1, done = true;
    } else if (code == key::kEsc) {
      // When save() answers true, -1 is returned in place of a value and the field keeps its
      // editing colour.
      if (save()) return -1.0f;
      done = true;
    } else {
      continue;
    }
    // Removing a digit can leave a tiny or negative remainder, which becomes 0. A typed 0.01
    // survives, being exactly the constant it is compared with.
    if (value < 0.01f) value = 0;
    text = shown(nf, value);
    put_text(x, y, 0x2F, text);
    mirror();
    if (e >= -2) cursor_to(mode == Mode::kDigits ? x + nf.position[e + 2] : x, y);
  }
  put_text(x, y, 0x70, shown(nf, value));
  return value;
}

}  // namespace

float input2_2(float value, int x, int y) {
  return edit_number(kThreeDigits, Mode::kDigits, value, x, y);
}
float input1_2(float value, int x, int y) {
  return edit_number(kOneDigit, Mode::kDigits, value, x, y);
}
float input1(float value, int x, int y) {
  return edit_number(kOneDigit, Mode::kHalves, value, x, y);
}

// Returns 0 with text replaced, or -1 with text untouched. width may be at most 25, so that the
// last byte of buf stays the terminator, and text needs room for the edited string.
int input_s(char* text, int width, int x, int y, bool confirm) {
  per = 0;
  f = 0;
  char buf[26] = {};
  std::strncpy(buf, text, 25);
  auto draw = [&](uint8_t attr) {
    std::string s(buf);
    s.resize(width, ' ');
    put_text(x, y, attr, s);
  };
  put_text(x, y, 0x2F, std::string(width, ' '));
  put_text(x, y, 0x2F, buf);
  int i = 0;
  cursor_to(x, y);
  for (bool done = false; !done;) {
    uint16_t code = read_code();
    uint8_t scan = code >> 8;
    if (code == key::kEsc) {
      // Without confirm, Esc leaves at once; with it, a false answer from save() resumes the edit.
      if (!confirm || save()) return -1;
      continue;
    }
    bool ignored = (code & 0xFF) == 0 &&
                   ((scan >= 0x3B && scan <= 0x44 && scan != 0x3C) || scan == 0x47 ||
                    scan == 0x49 || scan == 0x4F || scan == 0x51 || scan == 0x52 || scan == 0x53);
    // These codes have a zero character byte and would otherwise reach the last branch and be
    // stored as a blank.
    if (ignored) continue;
    if (code == key::kBs) {
      if (i > 0)
        buf[--i] = 0;
      else
        buf[1] = 0;
    } else if (code == key::kTab) {
      per = 2, done = true;
    } else if (code == key::kEnter) {
      done = true;
    } else if (code == key::kF2) {
      f = 1, done = true;
    } else if (code == key::kUp) {
      per = 3, done = true;
    } else if (code == key::kDown) {
      per = 4, done = true;
    } else if (code == key::kLeft) {
      if (i > 0)
        --i;
      else
        per = 1, done = true;
    } else if (code == key::kRight) {
      if (i < width - 1)
        ++i;
      else
        done = true;
    } else {
      buf[i++] = static_cast<char>(code & 0xFF);
      // Right can move past the end of the text, leaving zeros before the typed character. They
      // become blanks so the string does not end early: AB, two moves past its end and C give "AB
      // C".
      for (int j = 0; j < i; ++j)
        if (buf[j] == 0) buf[j] = ' ';
      if (i >= width) done = true;
    }
    draw(0x2F);
    cursor_to(x + i, y);
  }
  put_text(x, y, 0x70, std::string(width, ' '));
  put_text(x, y, 0x70, buf);
  // Clearing the old length first leaves no old characters behind the terminator of a shorter
  // result.
  std::memset(text, 0, std::strlen(text));
  std::strcpy(text, buf);
  return 0;
}

}  // namespace altvyb
