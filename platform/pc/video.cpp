// Video BIOS services over the framebuffer: modes, palettes, ROM fonts and
// console cells on the graphics screen.
#include "pc/video.h"

#include <algorithm>

#include "pc/machine.h"
#include "pc/rom_fonts.h"

namespace pc {
namespace {

// Turns mode, palette and character calls into changes of the machine's framebuffer, with the text
// page recording the characters and cursor of the graphics screen. Setting a graphics mode comes
// first, since it resets the pixels, palette, registers, DAC and text page. In 16-colour modes the
// visible palette is derived by refresh_palette; the 2- and 4-colour modes fill it directly.
// Characters go from graphics_teletype through graphics_put_char to the glyph rows.
constexpr ModeInfo kModes[] = {
    {kModeCga4, 320, 200, 4, 8},    {kModeCga2, 640, 200, 2, 8},    {kModeEga320, 320, 200, 16, 8},
    {kModeEga640, 640, 200, 16, 8}, {kModeEgaHi, 640, 350, 16, 14}, {kModeVgaHi, 640, 480, 16, 16},
};

constexpr uint8_t kDefaultRegs[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                      0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// The 16 colours of the text attributes, as EGA colour values.
Rgb colour16(int c) { return ega_colour(kDefaultRegs[c & 15]); }

void refresh_palette(Framebuffer& fb, int mode) {
  if (fb.colours != 16) return;
  for (int i = 0; i < 16; ++i) {
    uint8_t v = fb.palette_regs[i] & 0x3F;
    // 200-line modes show only the 16 colours of the attribute set (bit 4 as
    // intensity).
    if (mode == kModeEga320 || mode == kModeEga640) v = kDefaultRegs[(v & 7) | ((v & 0x10) >> 1)];
    // Only the 640x480 mode looks values up in the DAC; elsewhere a DAC write is stored but
    // changes no visible colour.
    fb.palette[i] = mode == kModeVgaHi ? fb.dac[v] : ega_colour(v);
  }
  ++fb.version;
}

}  // namespace

// Bits 0 to 2 add 0xAA to blue, green and red, and bits 3 to 5 add 0x55 to the same three, so both
// together reach 0xFF. For 0x14 that gives red 0xAA, green 0x55 and blue 0, a brown.
Rgb ega_colour(uint8_t v) {
  auto level = [&](int primary, int secondary) {
    return static_cast<uint8_t>(((v >> primary) & 1) * 0xAA + ((v >> secondary) & 1) * 0x55);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

Rgb attribute_colour(int c) { return colour16(c); }

const ModeInfo* graphics_mode_info(int mode) {
  for (const auto& m : kModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

bool set_video_mode(Machine& m, int mode) {
  if (mode == 3 || mode == 7) {
    m.set_text_mode(mode);
    return true;
  }
  const ModeInfo* info = graphics_mode_info(mode);
  if (!info) return false;
  Framebuffer& fb = m.fb;
  fb.width = info->width;
  fb.height = info->height;
  fb.colours = info->colours;
  fb.pixels.assign(static_cast<size_t>(fb.width) * fb.height, 0);
  fb.palette.fill({0, 0, 0});
  std::copy(std::begin(kDefaultRegs), std::end(kDefaultRegs), fb.palette_regs.begin());
  for (int i = 0; i < 64; ++i) fb.dac[i] = ega_colour(static_cast<uint8_t>(i));
  m.set_video_mode_raw(mode);
  m.text.clear(0x07);
  m.text.set_cursor(0, 0);
  // refresh_palette skips modes without 16 colours, so their entries are set here over the black
  // fill.
  if (info->colours == 2) {
    fb.palette[1] = colour16(15);
  } else if (info->colours == 4) {
    set_cga_palette(m, 1, true, 0);
  }
  refresh_palette(fb, mode);
  ++fb.version;
  return true;
}

void set_cga_palette(Machine& m, int palette, bool intense, int background) {
  Framebuffer& fb = m.fb;
  if (fb.colours != 4) return;
  int base = intense ? 8 : 0;
  static constexpr int kSets[2][3] = {{2, 4, 6}, {3, 5, 7}};
  fb.palette[0] = colour16(background);
  // Palette 1 with intensity makes entries 1 to 3 the colours 11, 13 and 15.
  for (int i = 0; i < 3; ++i) fb.palette[i + 1] = colour16(kSets[palette & 1][i] + base);
  ++fb.version;
}

void set_palette_register(Machine& m, int index, uint8_t value) {
  if (m.fb.colours != 16 || index < 0 || index > 15) return;
  m.fb.palette_regs[index] = value & 0x3F;
  refresh_palette(m.fb, m.video_mode());
}

void set_dac_register(Machine& m, int value, uint8_t r, uint8_t g, uint8_t b) {
  if (value < 0 || value > 63) return;
  // Widens 6 bits to 8: 63 becomes 255 and 32 becomes 129.
  auto scale = [](uint8_t c) { return static_cast<uint8_t>((c & 63) * 255 / 63); };
  m.fb.dac[value] = {scale(r), scale(g), scale(b)};
  refresh_palette(m.fb, m.video_mode());
}

const uint8_t* rom_font(int height) {
  switch (height) {
    case 8:
      return fonts::kRom8x8;
    case 14:
      return fonts::kRom8x14;
    case 16:
      return fonts::kRom8x16;
    default:
      return nullptr;
  }
}

// Pixels already drawn keep the old shape, because glyphs are read only at drawing time. Modes
// with taller cells ignore overrides.
void override_glyph8(Machine& m, uint8_t code, const std::array<uint8_t, 8>& rows) {
  m.fb.glyph_overrides[code] = rows;
  ++m.fb.version;
}

const uint8_t* glyph8(const Machine& m, uint8_t code) {
  auto it = m.fb.glyph_overrides.find(code);
  if (it != m.fb.glyph_overrides.end()) return it->second.data();
  return fonts::kRom8x8 + code * 8;
}

namespace {
int cell_height(const Machine& m) {
  const ModeInfo* info = graphics_mode_info(m.video_mode());
  return info ? info->cell_height : 8;
}
}  // namespace

int graphics_cols(const Machine& m) { return m.graphics_mode() ? m.fb.width / 8 : 0; }
int graphics_rows(const Machine& m) { return m.graphics_mode() ? m.fb.height / cell_height(m) : 0; }

void graphics_put_char(Machine& m, int col, int row, uint8_t ch, uint8_t colour) {
  if (col < 0 || row < 0 || col >= graphics_cols(m) || row >= graphics_rows(m)) return;
  int h = cell_height(m);
  const uint8_t* g = h == 8 ? glyph8(m, ch) : rom_font(h) + ch * h;
  uint8_t c = static_cast<uint8_t>(colour & (m.fb.colours - 1));
  // Bit 7 is a flag, not part of the colour: drawing the same character twice with it brings the
  // old pixels back.
  bool xor_mode = (colour & 0x80) != 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 8; ++x) {
      bool on = (g[y] & (0x80 >> x)) != 0;
      int px = col * 8 + x, py = row * h + y;
      if (xor_mode) {
        if (on) m.fb.set(px, py, static_cast<uint8_t>(m.fb.get(px, py) ^ c));
      } else {
        m.fb.set(px, py, on ? c : 0);
      }
    }
  m.text.put(col, row, Cell{ch, colour});
}

void forget_cells(Machine& m, int x1, int y1, int x2, int y2) {
  int h = cell_height(m);
  for (int row = 0; row < graphics_rows(m); ++row)
    for (int col = 0; col < graphics_cols(m); ++col) {
      // A cell is forgotten when its centre lies in the rectangle, edges included. With 8-line
      // cells the first centre is 4,4, so a rectangle from 0,0 to 3,3 leaves that cell recorded.
      int cx = 8 * col + 4, cy = h * row + h / 2;
      if (cx >= x1 && cx <= x2 && cy >= y1 && cy <= y2) m.text.put(col, row, Cell{' ', 0x07});
    }
}

bool graphics_teletype(Machine& m, uint8_t ch, uint8_t colour) {
  int cols = graphics_cols(m), rows = graphics_rows(m);
  if (cols == 0) return false;
  int x = m.text.cursor_x(), y = m.text.cursor_y();
  switch (ch) {
    case 7:
      return true;
    case 8:
      if (x > 0) --x;
      break;
    case 13:
      x = 0;
      break;
    case 10:
      ++y;
      break;
    default:
      graphics_put_char(m, x, y, ch, colour);
      if (++x >= cols) {
        x = 0;
        ++y;
      }
  }
  if (y >= rows) {
    y = rows - 1;
    int h = cell_height(m);
    auto& p = m.fb.pixels;
    size_t line = static_cast<size_t>(m.fb.width) * h;
    // The target lies before the source, so this forward move is sound although the ranges
    // overlap. A 320-pixel mode with 8-line cells shifts by 2560 pixels.
    std::move(p.begin() + static_cast<long>(line), p.end(), p.begin());
    std::fill(p.end() - static_cast<long>(line), p.end(), 0);
    ++m.fb.version;
    // The recorded cells must scroll with the pixels, or they would no longer match the characters
    // on screen.
    m.text.scroll_up(1, 0, 0, TextPage::kCols - 1, std::min(rows, TextPage::kRows) - 1, 0x07);
  }
  m.text.set_cursor(x, y);
  return false;
}

}  // namespace pc
