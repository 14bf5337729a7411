// The 80x25 colour text page: cells of (code page 866 character, attribute),
// the cursor, the video mode and the BIOS video services over them.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 2);

class TextPage {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;
  static constexpr int kBytes = kCols * kRows * 2;

  TextPage() { clear(0x07); }

  // BIOS set mode: 3 colour or 7 monochrome text; clears the page, homes the cursor.
  void set_mode(int mode);
  int mode() const { return mode_; }

  Cell get(int x, int y) const;
  void put(int x, int y, Cell c);            // dropped outside the page
  void put_char(int x, int y, uint8_t ch);   // keeps the attribute
  void clear(uint8_t attr);

  // Scroll the window (left, top)-(right, bottom), inclusive, up or down by
  // `lines` (0 blanks it), filling with blanks of `attr`.
  void scroll_up(int lines, int left, int top, int right, int bottom, uint8_t attr);
  void scroll_down(int lines, int left, int top, int right, int bottom, uint8_t attr);

  // BIOS teletype: BEL, BS, CR, LF handled; wraps at column 80, scrolls at row 25.
  // Returns true when the character was a bell.
  bool teletype(uint8_t ch);

  // Video memory: byte offset (y*80 + x)*2 is the character, +1 the attribute.
  uint8_t peek(int offset) const;
  void poke(int offset, uint8_t value);
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(cells_.data()); }

  int cursor_x() const { return cx_; }
  int cursor_y() const { return cy_; }
  void set_cursor(int x, int y);
  // Cursor shape as scan lines; start bit 5 (0x20) or start > end hides it.
  void set_cursor_shape(uint8_t start, uint8_t end);
  uint8_t cursor_start() const { return cstart_; }
  uint8_t cursor_end() const { return cend_; }
  bool cursor_visible() const { return !(cstart_ & 0x20) && (cstart_ & 0x1F) <= cend_; }

  // Attribute bit 7: blink (true) or bright background (false).
  bool blink() const { return blink_; }
  void set_blink(bool on) { blink_ = on; ++version_; }

  // Bumped on every change; front ends present when it moves.
  uint64_t version() const { return version_; }

 private:
  std::array<Cell, kCols * kRows> cells_{};
  int mode_ = 3;
  int cx_ = 0, cy_ = 0;
  uint8_t cstart_ = 6, cend_ = 7;
  bool blink_ = true;
  uint64_t version_ = 0;
};

}  // namespace pc
