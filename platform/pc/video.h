// The video adapter's BIOS services beyond the text page: setting text and
// graphics modes, palettes, the ROM fonts, and character cells written onto
// the graphics screen (what the BIOS did for console output in graphics).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/framebuffer.h"

namespace pc {

class Machine;

// Graphics modes by BIOS number.
inline constexpr int kModeCga4 = 0x04;    // 320x200, 4 colours (CGA palettes)
inline constexpr int kModeCga2 = 0x06;    // 640x200, 2 colours
inline constexpr int kModeEga320 = 0x0D;  // 320x200, 16 colours
inline constexpr int kModeEga640 = 0x0E;  // 640x200, 16 colours
inline constexpr int kModeEgaHi = 0x10;   // 640x350, 16 colours
inline constexpr int kModeVgaHi = 0x12;   // 640x480, 16 colours

struct ModeInfo {
  int mode, width, height, colours;
  int cell_height;  // the BIOS font height for character cells in this mode
};
// The graphics mode's geometry; null for text modes and unknown numbers.
const ModeInfo* graphics_mode_info(int mode);

// BIOS set mode (int 10h, AH=00h). Text modes 3 and 7 reset the text page as
// before. A graphics mode clears the framebuffer to colour 0, loads the
// mode's default palette, blanks the text page (which from then on mirrors
// the cells written by graphics_put_char) and homes the cursor. Returns false
// and changes nothing for a mode the adapter does not have.
bool set_video_mode(Machine& m, int mode);

// CGA 320x200 palettes: palette 0 is green, red, brown/yellow; palette 1 is
// cyan, magenta, grey/white; `intense` selects the bright set. `background`
// (0..15) is the colour of index 0.
void set_cga_palette(Machine& m, int palette, bool intense, int background);
// EGA/VGA palette register `index` (0..15) to the 6-bit colour `value`
// (bits rgbRGB: secondary then primary). Ignored outside the 16-colour modes.
void set_palette_register(Machine& m, int index, uint8_t value);
// VGA colour register `value` (0..63) to 6-bit r, g, b; shown through the
// palette registers that point at it (640x480 mode only).
void set_dac_register(Machine& m, int value, uint8_t r, uint8_t g, uint8_t b);
// The RGB of a 6-bit EGA colour.
Rgb ega_colour(uint8_t value);
// The RGB of the 16 colours of text attributes (0..15).
Rgb attribute_colour(int c);

// ROM fonts: 256 glyphs of `height` rows (8, 14 or 16), one byte a row, bit 7
// leftmost, glyph-major; code page 866. Null for other heights.
const uint8_t* rom_font(int height);

// A glyph designed as 8 strings of '#' (set) and anything else (clear), top row first.
constexpr std::array<uint8_t, 8> glyph_from_picture(const std::array<std::string_view, 8>& rows) {
  std::array<uint8_t, 8> g{};
  for (size_t y = 0; y < 8; ++y)
    for (size_t x = 0; x < 8 && x < rows[y].size(); ++x)
      if (rows[y][x] == '#') g[y] = static_cast<uint8_t>(g[y] | (0x80 >> x));
  return g;
}
// A program's own shape for a code of the 8x8 font (used by graphics cells
// and by the graphics library's bitmap text). Kept until the machine ends.
void override_glyph8(Machine& m, uint8_t code, const std::array<uint8_t, 8>& rows);
// The 8x8 glyph the machine shows for `code` (overrides first).
const uint8_t* glyph8(const Machine& m, uint8_t code);

// Graphics-mode console cells (as the BIOS wrote them). Cells are 8 pixels
// wide and the mode's cell height tall. A cell write is opaque: glyph pixels
// in `colour`, the rest 0; colour bit 7 XORs the glyph onto the cell instead.
// The text page records the character (attribute `colour`) so that snapshots
// read it. Cells outside the screen are dropped.
int graphics_cols(const Machine& m);
int graphics_rows(const Machine& m);
void graphics_put_char(Machine& m, int col, int row, uint8_t ch, uint8_t colour);
// Pixels (x1, y1)-(x2, y2), inclusive, were painted over: the cells whose
// centre lies inside no longer show their character in the text mirror.
void forget_cells(Machine& m, int x1, int y1, int x2, int y2);
// Teletype output at the text cursor: BEL (returns true, nothing drawn), BS,
// CR and LF handled; wraps at the last column and scrolls the screen up one
// cell row at the bottom.
bool graphics_teletype(Machine& m, uint8_t ch, uint8_t colour);

}  // namespace pc
