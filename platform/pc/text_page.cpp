// BIOS-style services over the text page.
#include "pc/text_page.h"

#include <algorithm>

namespace pc {

// Keeps the cells, cursor and mode of one page, and moves version_ forward with changes so that a
// front end knows to redraw. Cell and byte access ignores places outside the page, while the
// cursor is clamped into it. teletype relies on that clamping: it writes at the cursor without a
// check, then calls scroll_up if the cursor has left the last row.
void TextPage::set_mode(int mode) {
  mode_ = (mode == 7) ? 7 : 3;
  clear(0x07);
  cx_ = cy_ = 0;
  cstart_ = 6;
  cend_ = 7;
  blink_ = true;
}

Cell TextPage::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= kCols || y >= kRows) return Cell{' ', 0x07};
  return cells_[y * kCols + x];
}

void TextPage::put(int x, int y, Cell c) {
  if (x < 0 || y < 0 || x >= kCols || y >= kRows) return;
  cells_[y * kCols + x] = c;
  ++version_;
}

void TextPage::put_char(int x, int y, uint8_t ch) {
  if (x < 0 || y < 0 || x >= kCols || y >= kRows) return;
  cells_[y * kCols + x].ch = ch;
  ++version_;
}

void TextPage::clear(uint8_t attr) {
  cells_.fill(Cell{' ', attr});
  ++version_;
}

namespace {
struct Box {
  int l, t, r, b;
  bool valid() const { return l <= r && t <= b; }
};
Box clip_box(int l, int t, int r, int b) {
  // A window wholly off the page comes out inverted, which valid() rejects: columns 90 to 95
  // become 90 to 79.
  return {std::max(l, 0), std::max(t, 0), std::min(r, TextPage::kCols - 1),
          std::min(b, TextPage::kRows - 1)};
}
}  // namespace

void TextPage::scroll_up(int lines, int left, int top, int right, int bottom, uint8_t attr) {
  Box w = clip_box(left, top, right, bottom);
  if (!w.valid()) return;
  int h = w.b - w.t + 1;
  if (lines <= 0 || lines >= h) lines = h;
  // Going from the top down, each source row is read before it is overwritten.
  for (int y = w.t; y <= w.b; ++y)
    for (int x = w.l; x <= w.r; ++x)
      cells_[y * kCols + x] = (y + lines <= w.b) ? cells_[(y + lines) * kCols + x] : Cell{' ', attr};
  ++version_;
}

void TextPage::scroll_down(int lines, int left, int top, int right, int bottom, uint8_t attr) {
  Box w = clip_box(left, top, right, bottom);
  if (!w.valid()) return;
  int h = w.b - w.t + 1;
  if (lines <= 0 || lines >= h) lines = h;
  // Sources lie above their targets here, so the rows must be taken from the bottom up.
  for (int y = w.b; y >= w.t; --y)
    for (int x = w.l; x <= w.r; ++x)
      cells_[y * kCols + x] = (y - lines >= w.t) ? cells_[(y - lines) * kCols + x] : Cell{' ', attr};
  ++version_;
}

bool TextPage::teletype(uint8_t ch) {
  switch (ch) {
    case 0x07:
      // A bell changes nothing on the page, so it leaves before version_ moves.
      return true;
    case 0x08:
      if (cx_ > 0) --cx_;
      break;
    case '\r':
      cx_ = 0;
      break;
    case '\n':
      ++cy_;
      break;
    default:
      cells_[cy_ * kCols + cx_].ch = ch;
      if (++cx_ >= kCols) {
        cx_ = 0;
        ++cy_;
      }
  }
  // A line feed or a wrap moves the cursor down by one row at most, so scrolling a single line is
  // enough.
  if (cy_ >= kRows) {
    // The new line takes the attribute under the cursor, as the BIOS does.
    uint8_t attr = cells_[(kRows - 1) * kCols + std::min(cx_, kCols - 1)].attr;
    scroll_up(1, 0, 0, kCols - 1, kRows - 1, attr);
    cy_ = kRows - 1;
  }
  ++version_;
  return false;
}

uint8_t TextPage::peek(int offset) const {
  if (offset < 0 || offset >= kBytes) return 0;
  return bytes()[offset];
}

void TextPage::poke(int offset, uint8_t value) {
  if (offset < 0 || offset >= kBytes) return;
  // Offset 495 is cell 247, row 3 column 7, and being odd it selects the attribute.
  Cell& c = cells_[offset / 2];
  (offset % 2 ? c.attr : c.ch) = value;
  ++version_;
}

void TextPage::set_cursor(int x, int y) {
  cx_ = std::clamp(x, 0, kCols - 1);
  cy_ = std::clamp(y, 0, kRows - 1);
  ++version_;
}

void TextPage::set_cursor_shape(uint8_t start, uint8_t end) {
  cstart_ = start;
  cend_ = end;
  ++version_;
}

}  // namespace pc
