// Screen helpers (see ui.h).
#include "ui.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>

#include "build.h"
#include "text-window/console.h"
#include "text-window/message.h"
#include "text-window/screen.h"

namespace tavrimon {

using text_window::con;

// Item i stands for the count i + 2.
const std::array<std::string_view, 6> kol = {"  2 ", "  3 ", "  4 ", "  5 ", "  6 ", "  7 "};
const std::array<std::string_view, 5> ocen = {
    " Отлично              "_cp, " Хорошо               "_cp, " Удовлетворительно    "_cp,
    " Плохо                "_cp, " Очень плохо          "_cp};
const std::array<std::string_view, 2> yn_ocen = {" Да  "_cp, " Нет "_cp};
const std::array<std::string_view, 3> TypeKr = {" Лингвистический"_cp, " Числовой       "_cp,
                                                " Да/Нет         "_cp};
const std::array<std::string_view, 3> Typ = {" L ", " N ", "Y/N"};
const std::array<std::string_view, 3> Ext = {"Min", "Max", "▓▓▓"_cp};

std::string_view locen_val(int i) {
  static const std::array<std::string_view, 7> now = {
      " отл. "_cp, " хор. "_cp, " уд. "_cp, " пл. "_cp, "оч.пл."_cp, " да "_cp, " нет "_cp};
  static const std::array<std::string_view, 5> early = {" отл. "_cp, " хор. "_cp, "  уд. "_cp,
                                                        "  пл. "_cp, "оч.пл."_cp};
  // The early table has only the five marks, so the yes/no texts at 5 and 6 come from the common
  // one. The index is not checked; callers must pass 0..6.
  if (build().fernat && i < 5) return early[i];
  return now[i];
}

void status(std::string_view text) {
  text_window::fill_char(1, 25, 80, 25, 112, ' ');
  text_window::write_str(1, 25, 112, text);
}

// Length in bytes equals length in cells because the text is one byte per character. Longer text
// is passed on uncut.
void status_padded(std::string_view text) {
  std::string s(text);
  if (s.size() < 80) s.resize(80, ' ');
  text_window::write_str(1, 25, 112, s);
}

// The cells are copied on construction, so create this before drawing over the area. restore() may
// be called repeatedly.
Saved::Saved(int x1, int y1, int x2, int y2)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2), cells_(con().gettext(x1, y1, x2, y2)) {}

void Saved::restore() const {
  if (!cells_.empty()) con().puttext(x1_, y1_, x2_, y2_, cells_.data());
}

// An extended key arrives as 0 followed by its scan code and needs a second read: Up gives 0, 72
// and returns 328, which is kUp.
int get_key() {
  int c = con().getch();
  if (c == 0) return kExt + con().getch();
  return c;
}

bool move_in_cells(int key, int& row, int& column, int rows, int columns) {
  if (key == 13 || key == kRight) {
    if (++column == columns) {
      column = 0;
      row = (row + 1) % rows;
    }
  } else if (key == kLeft) {
    if (--column < 0) {
      column = columns - 1;
      // Adding rows - 1 steps back without going negative: from row 0 of 3, (0 + 2) % 3 = 2.
      row = (row + rows - 1) % rows;
    }
  } else if (key == kUp) {
    if (row > 0) --row;
  } else if (key == kDown) {
    if (row < rows - 1) ++row;
  } else {
    return false;
  }
  return true;
}

// Tab, Enter and Esc pass as they are; other codes are taken as scan codes, so 72 becomes kUp.
int field_key(int code) {
  if (code == 9 || code == 13 || code == 27) return code;
  return kExt + code;
}

void put_at(int x, int y, std::string_view text) {
  con().textattr(30);
  con().gotoxy(x, y);
  con().cputs(text);
}

namespace {

// Numbers in the C locale whatever the process locale is.
std::string vformat(const char* format, va_list args) {
  // Created once and kept for the life of the process. uselocale switches only the calling thread,
  // and the previous locale is put back before returning.
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t old = uselocale(c_locale);
  char buf[256];
  // Longer results are cut to 255 characters.
  std::vsnprintf(buf, sizeof buf, format, args);
  uselocale(old);
  return buf;
}

}  // namespace

std::string cformat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  return text;
}

void printf_at(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  put_at(x, y, text);
}

void blank_inside() { text_window::fill_char(3, 4, 78, 22, 30, ' '); }

void message(std::string_view text) { text_window::W_msg(text, 95); }

void main_window(std::string_view title) {
  text_window::Window_F(2, 3, 79, 23, text_window::kBoxBorder, 31, 30, title);
}

}  // namespace tavrimon
