// Field editors. The place under the cursor is kept as a power of ten and
// its value taken from single-precision constants, as the editors compared it.
#include "editors.h"

#include <cstring>
#include <string>

#include "console.h"
#include "messages.h"

namespace altvyb {

uint8_t per = way::kEnter;
uint8_t f = 0;

namespace {

constexpr int kLowestPlace = -2;  // hundredths

float place_value(int place) {
  constexpr float kValues[] = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
  return kValues[place - kLowestPlace];
}

// A number field: its format and its highest place (power of ten).
struct NumberField {
  const char* format;
  int top;
};
constexpr NumberField kThreeDigits{"%06.2f", 2};
constexpr NumberField kOneDigit{"%4.2f", 0};

// Text column of a place: the integer places from the left, then the point.
int column_of(const NumberField& nf, int place) { return nf.top - place + (place < 0 ? 1 : 0); }

std::string shown(const NumberField& nf, float v) { return fmt(nf.format, unsigned_zero(v)); }

enum class Step { kIgnored, kGoOn, kEnd, kQuit };

// The keys both number editors share: Left and Right move the place marker,
// and the ways out set `per` and `f`. kQuit is a confirmed Esc.
Step place_key(uint16_t code, const NumberField& nf, int& place) {
  switch (code) {
    case key::kLeft:
      if (place == nf.top) {
        per = way::kLeft;
        return Step::kEnd;
      }
      ++place;
      return Step::kGoOn;
    case key::kRight:
      if (place == kLowestPlace) return Step::kEnd;
      --place;
      return Step::kGoOn;
    case key::kUp:
      per = way::kUp;
      return Step::kEnd;
    case key::kDown:
      per = way::kDown;
      return Step::kEnd;
    case key::kEnter:
      return Step::kEnd;
    case key::kF2:
      f = 1;
      return Step::kEnd;
    case key::kEsc:
      return save() ? Step::kQuit : Step::kEnd;
    default:
      return Step::kIgnored;
  }
}

// After every key a value below 0.01 (a negative one too) becomes 0.
float settled(float value) { return value < 0.01f ? 0 : value; }

float edit_digits(const NumberField& nf, float value, int x, int y) {
  per = way::kEnter;
  f = 0;
  int place = nf.top;
  std::string text = shown(nf, value);
  put_text(x, y, 0x2F, text);
  cursor_to(x + column_of(nf, place), y);
  for (Step step = Step::kGoOn; step != Step::kEnd;) {
    uint16_t code = read_code();
    if (int d = digit_of(code); d >= 0) {
      int pos = column_of(nf, place);
      int c = pos < int(text.size()) && text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : 0;
      double p = place_value(place);
      value = static_cast<float>(double(value) - c * p + d * p);
      step = --place < kLowestPlace ? Step::kEnd : Step::kGoOn;
    } else if (is_point(code)) {
      // Digits typed from the highest place become the integer part.
      if (place > -1) {
        value = static_cast<float>(double(value) / (10 * double(place_value(place))));
        place = -1;
      }
      step = Step::kGoOn;
    } else {
      step = place_key(code, nf, place);
      if (step == Step::kIgnored) continue;
      if (step == Step::kQuit) return -1.0f;
    }
    value = settled(value);
    text = shown(nf, value);
    put_text(x, y, 0x2F, text);
    if (place >= kLowestPlace) cursor_to(x + column_of(nf, place), y);
  }
  put_text(x, y, 0x70, shown(nf, value));
  return value;
}

}  // namespace

float input2_2(float value, int x, int y) { return edit_digits(kThreeDigits, value, x, y); }
float input1_2(float value, int x, int y) { return edit_digits(kOneDigit, value, x, y); }

float input1(float value, int x, int y) {
  per = way::kEnter;
  f = 0;
  // The value with 1 - value in the mirrored cell of the preference table.
  auto show = [&] {
    put_text(x, y, 0x2F, shown(kOneDigit, value));
    put_text(((y - 3) / 2) * 7 + 2, ((x - 7) / 7) * 2 + 5, 0x70, shown(kOneDigit, 1 - value));
  };
  int place = kOneDigit.top;  // an invisible marker: the cursor stays at (x, y)
  show();
  cursor_to(x, y);
  for (Step step = Step::kGoOn; step != Step::kEnd;) {
    uint16_t code = read_code();
    int ch = code & 0xFF;
    if (ch == '-' || ch == '_') {
      if (value != 0) value -= 0.5f;
      step = Step::kGoOn;
    } else if (ch == '+' || ch == '=') {
      if (value != 1) value += 0.5f;
      step = Step::kGoOn;
    } else {
      step = place_key(code, kOneDigit, place);
      if (step == Step::kIgnored) continue;
      if (step == Step::kQuit) return -1.0f;
    }
    value = settled(value);
    show();
    cursor_to(x, y);
  }
  put_text(x, y, 0x70, shown(kOneDigit, value));
  return value;
}

namespace {

// Function and cursor-block keys the text editor passes over (not F2: it ends the field).
bool passed_over(uint16_t code) {
  if ((code & 0xFF) != 0) return false;
  if (code >= key::kF1 && code <= key::kF10) return code != key::kF2;
  for (uint16_t k : {key::kHome, key::kPgUp, key::kEnd, key::kPgDn, key::kIns, key::kDel})
    if (code == k) return true;
  return false;
}

}  // namespace

int input_s(char* text, int width, int x, int y, bool confirm) {
  per = way::kEnter;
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
    if (code == key::kEsc) {
      if (!confirm || save()) return -1;
      continue;
    }
    if (passed_over(code)) continue;
    if (code == key::kBs) {
      if (i > 0)
        buf[--i] = 0;
      else
        buf[1] = 0;
    } else if (code == key::kTab) {
      per = way::kTab, done = true;
    } else if (code == key::kEnter) {
      done = true;
    } else if (code == key::kF2) {
      f = 1, done = true;
    } else if (code == key::kUp) {
      per = way::kUp, done = true;
    } else if (code == key::kDown) {
      per = way::kDown, done = true;
    } else if (code == key::kLeft) {
      if (i > 0)
        --i;
      else
        per = way::kLeft, done = true;
    } else if (code == key::kRight) {
      if (i < width - 1)
        ++i;
      else
        done = true;
    } else {
      buf[i++] = static_cast<char>(code & 0xFF);
      for (int j = 0; j < i; ++j)
        if (buf[j] == 0) buf[j] = ' ';
      if (i >= width) done = true;
    }
    draw(0x2F);
    cursor_to(x + i, y);
  }
  put_text(x, y, 0x70, std::string(width, ' '));
  put_text(x, y, 0x70, buf);
  std::memset(text, 0, std::strlen(text));
  std::strcpy(text, buf);
  return 0;
}

}  // namespace altvyb
