// The screen primitives over the machine's text page. The adapter's retrace
// wait and the interrupt masking around each cell have no counterpart here.
#include "video.h"

#include <string>

#include "colours.h"
#include "pc/machine.h"
#include "rtl/c_console.h"
#include "rtl/key_reader.h"

namespace smo {

namespace {
// A cell is two bytes, the character and then its attribute, so cell (10, 3) starts at byte (3 *
// 80 + 10) * 2 = 500.
int offset(int x, int y) { return (y * 80 + x) * 2; }
}  // namespace

rtl::CConsole& console() {
  static rtl::CConsole c;
  return c;
}

void cursor(int shape) {
  if (shape == 1)
    pc::machine().text.set_cursor_shape(6, 6);
  else
    pc::machine().text.set_cursor_shape(0x20, 0x00);
}

// The row comes first here but second in set_cursor, so the arguments change places.
void Goto_xy(int row, int col) { pc::machine().text.set_cursor(col, row); }

void print(int x, int y, uint8_t attr, std::string_view text) {
  auto& page = pc::machine().text;
  int at = offset(x, y);
  for (char c : text) {
    page.poke(at, static_cast<uint8_t>(c));
    page.poke(at + 1, attr);
    at += 2;
  }
}

void chatr(int x, int y, int count, uint8_t attr) {
  auto& page = pc::machine().text;
  for (int i = 0, at = offset(x, y) + 1; i < count; ++i, at += 2) page.poke(at, attr);
}

void print_as_float(int x, int y, uint8_t attr, std::string_view text) {
  char cells[5] = {' ', ' ', ' ', ' ', ' '};
  // A NUL ends the text as well as its length does; the cells after it stay blank.
  for (size_t i = 0; i < 5 && i < text.size() && text[i] != '\0'; ++i) cells[i] = text[i];
  print(x, y, attr, {cells, 5});
}

void print_help(std::string_view text) {
  print(0, 24, col.CWb, text);
  auto& page = pc::machine().text;
  // The whole row is scanned, not only the new text, and the row is not cleared first: after a
  // shorter text the old cells remain unless the caller pads it.
  for (int x = 0; x < 80; ++x) {
    uint8_t ch = page.get(x, 24).ch;
    if (ch >= 33 && ch <= 127) chatr(x, 24, 1, col.CWr);
  }
}

void cls() {
  auto& page = pc::machine().text;
  for (int at = 0; at < pc::TextPage::kBytes; at += 2) {
    page.poke(at, 0xB0);
    page.poke(at + 1, 0x70);
  }
}

uint8_t getsc() {
  static rtl::KeyReader reader;
  pc::Key k = reader.read_key();
  // The result does not tell characters from scan codes: 'P' and the Down key both give 80.
  return k.ch != 0 ? k.ch : k.scan;
}

std::string padded(std::string_view text, int width) {
  std::string b(text);
  // A longer text is returned whole, never cut.
  if (static_cast<int>(b.size()) < width) b.append(width - b.size(), ' ');
  return b;
}

}  // namespace smo
