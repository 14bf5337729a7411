// The window's picture (see window_picture.h).
#include "pc/window_picture.h"

#include <algorithm>
#include <cstring>

#include "pc/machine.h"
#include "pc/video.h"

namespace pc::window {
namespace {

// Renders the machine's text page or framebuffer into one pixel array and records which rectangles
// changed. An update first asks stale, which compares version counters and the graphics palette,
// then resizes if needed and takes the graphics or the text path. The graphics path finds changes
// by comparing new rows with the pixels already held, the text path by comparing each cell with
// its remembered look. Both report through add, working from top to bottom.
constexpr int kCellW = 8, kCellH = 16;
constexpr int kBand = 8;  // graphics rows compared as one strip

uint32_t xrgb(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

bool same_palette(const std::array<Rgb, 16>& a, const std::array<Rgb, 16>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return true;
}

// A graphics mode whose framebuffer has no width is drawn as the text page.
bool shows_graphics(const Machine& m) { return m.graphics_mode() && m.fb.width > 0; }

}  // namespace

bool Picture::stale(const Machine& m) const {
  bool g = shows_graphics(m);
  if (g != graphics_) return true;
  // The palette is compared by value as well, so new colours count as a change even if the version
  // number stays the same.
  if (g) return m.fb.version != fb_version_ || !same_palette(m.fb.palette, palette_);
  return m.text.version() != text_version_;
}

bool Picture::update(const Machine& m) {
  // Cleared before the early return, so a call that finds nothing new also leaves no old
  // rectangles behind.
  damage_.clear();
  if (!stale(m)) return false;
  graphics_ = shows_graphics(m);
  if (graphics_) {
    // The resize must stand first: with the operands swapped, a palette change would short-circuit
    // past it and leave the old size in place.
    bool all = resize(m.fb.width, m.fb.height, false) || !same_palette(m.fb.palette, palette_);
    update_graphics(m, all);
    fb_version_ = m.fb.version;
    palette_ = m.fb.palette;
  } else {
    update_text(m, resize(TextPage::kCols * kCellW, TextPage::kRows * kCellH, true));
    text_version_ = m.text.version();
  }
  // This can be false although the screen was stale, when the version moved on but the pixels or
  // cells came out the same.
  return !damage_.empty();
}

bool Picture::resize(int w, int h, bool text) {
  if (w == w_ && h == h_ && text == text_) return false;
  w_ = w, h_ = h, text_ = text;
  px_.assign(static_cast<size_t>(w) * h, 0);
  // The default looks match nothing on the screen; they are harmless because a resize makes the
  // caller redraw every cell without comparing.
  cells_.assign(text ? TextPage::kCols * TextPage::kRows : 0, CellLook{});
  return true;
}

void Picture::add(Rect r) {
  // A strip right under the last one that overlaps it joins it.
  if (!damage_.empty()) {
    Rect& last = damage_.back();
    // Only the last rectangle is tried. For example {8,0,16,8} followed by {16,8,16,8} becomes
    // {8,0,24,16}, which may take in some unchanged pixels. Strips that merely touch at a corner
    // stay apart.
    if (last.y + last.h == r.y && r.x < last.x + last.w && last.x < r.x + r.w) {
      int x0 = std::min(last.x, r.x), x1 = std::max(last.x + last.w, r.x + r.w);
      last = Rect{x0, last.y, x1 - x0, last.h + r.h};
      return;
    }
  }
  damage_.push_back(r);
}

void Picture::update_graphics(const Machine& m, bool all) {
  uint32_t pal[16];
  for (int i = 0; i < 16; ++i) pal[i] = xrgb(m.fb.palette[i]);
  std::vector<uint32_t> row(static_cast<size_t>(w_));
  for (int y0 = 0; y0 < h_; y0 += kBand) {
    int lo = w_, hi = -1, y1 = std::min(h_, y0 + kBand);
    for (int y = y0; y < y1; ++y) {
      const uint8_t* src = &m.fb.pixels[static_cast<size_t>(y) * w_];
      uint32_t* dst = &px_[static_cast<size_t>(y) * w_];
      // The mask keeps the index inside the 16 entries of pal.
      for (int x = 0; x < w_; ++x) row[x] = pal[src[x] & 15];
      if (!all && std::memcmp(row.data(), dst, row.size() * 4) == 0) continue;
      // The row is known to differ somewhere, so both scans below stop at a differing pixel and a
      // never passes b.
      int a = 0, b = w_ - 1;
      if (!all) {
        while (row[a] == dst[a]) ++a;
        while (row[b] == dst[b]) --b;
      }
      std::copy(row.begin() + a, row.begin() + b + 1, dst + a);
      lo = std::min(lo, a), hi = std::max(hi, b);
    }
    // hi is still -1 when no row of the strip changed. The last strip may be shorter: with 350
    // rows it starts at 344 and is 6 high.
    if (hi >= lo) add(Rect{lo, y0, hi - lo + 1, y1 - y0});
  }
}

void Picture::draw_cell(int cx, int cy, const CellLook& look) {
  const uint8_t* font = rom_font(kCellH);
  uint32_t fg = xrgb(attribute_colour(look.attr & 15));
  // With blinking on, the top attribute bit is not part of the background: 0x9F gives background
  // 1, otherwise 9.
  uint32_t bg = xrgb(attribute_colour(look.blink ? (look.attr >> 4) & 7 : look.attr >> 4));
  for (int y = 0; y < kCellH; ++y) {
    uint8_t bits = font[look.ch * kCellH + y];
    // Without a cursor both limits are -1, so no scan line passes the second test.
    if (y >= look.cursor_from && y <= look.cursor_to) bits = 0xFF;
    uint32_t* out = &px_[static_cast<size_t>(cy * kCellH + y) * w_ + cx * kCellW];
    for (int x = 0; x < kCellW; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
  }
}

void Picture::update_text(const Machine& m, bool all) {
  const TextPage& t = m.text;
  int cur_x = -1, cur_y = -1;
  int8_t from = -1, to = -1;
  if (t.cursor_visible()) {
    // The shape is given in scan lines of an 8-line cell.
    cur_x = t.cursor_x(), cur_y = t.cursor_y();
    from = static_cast<int8_t>(std::min<int>(t.cursor_start() & 0x1F, 7) * 2);
    to = static_cast<int8_t>(std::min<int>(t.cursor_end() & 0x1F, 7) * 2 + 1);
  }
  for (int cy = 0; cy < TextPage::kRows; ++cy) {
    int lo = TextPage::kCols, hi = -1;
    for (int cx = 0; cx < TextPage::kCols; ++cx) {
      Cell c = t.get(cx, cy);
      CellLook look{c.ch, c.attr, -1, -1, t.blink()};
      // The cursor is part of the look, so moving it redraws both the cell it left and the one it
      // entered.
      if (cx == cur_x && cy == cur_y) look.cursor_from = from, look.cursor_to = to;
      CellLook& old = cells_[static_cast<size_t>(cy) * TextPage::kCols + cx];
      if (!all && look == old) continue;
      old = look;
      draw_cell(cx, cy, look);
      lo = std::min(lo, cx), hi = std::max(hi, cx);
    }
    if (hi >= lo) add(Rect{lo * kCellW, cy * kCellH, (hi - lo + 1) * kCellW, kCellH});
  }
}

}  // namespace pc::window
