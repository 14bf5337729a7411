// Terminal renderer: differences between frames as cursor moves, SGR colours
// and UTF-8 glyphs of code page 866.
#include "pc/term_render.h"

#include <cstdio>
#include <string_view>

#include "pc/cp866.h"

namespace pc::term {

// Compares a text page with the copy kept from the previous call and builds the escape bytes that
// update the terminal. For a cell that needs drawing, render() derives a pen from its attribute,
// moves the cursor, switches colours and appends the glyph. move_to() and set_pen() emit nothing
// when the remembered cursor or pen already matches, so that memory must agree with what was sent.
const std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// A null variable counts as empty. COLORTERM is compared whole and wins over TERM, which is
// searched for a substring: xterm-256color gives Palette256, two nulls give Basic16.
ColorMode color_mode_from_env(const char* colorterm, const char* term) {
  std::string_view ct = colorterm ? colorterm : "";
  std::string_view t = term ? term : "";
  if (ct == "truecolor" || ct == "24bit") return ColorMode::Truecolor;
  if (t.find("256color") != std::string_view::npos || t.find("direct") != std::string_view::npos)
    return ColorMode::Palette256;
  return ColorMode::Basic16;
}

int nearest_256(Rgb c) {
  static constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
  auto dist = [](int r, int g, int b, Rgb c) {
    int dr = r - c.r, dg = g - c.g, db = b - c.b;
    return dr * dr + dg * dg + db * db;
  };
  // The strict comparisons keep the earlier candidate on a tie. For AA AA AA the cube offers 175
  // (distance 75, index 145), then grey 168 (distance 12) replaces it, giving 248.
  int best = 16, best_d = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    int d = dist(levels[i / 36], levels[i / 6 % 6], levels[i % 6], c);
    if (d < best_d) best = 16 + i, best_d = d;
  }
  for (int i = 0; i < 24; ++i) {
    int v = 8 + 10 * i;
    int d = dist(v, v, v, c);
    if (d < best_d) best = 232 + i, best_d = d;
  }
  return best;
}

std::string sgr_colour(ColorMode mode, int index, bool background) {
  const Rgb& c = kPalette[static_cast<size_t>(index & 15)];
  char buf[24];
  switch (mode) {
    case ColorMode::Truecolor:
      std::snprintf(buf, sizeof buf, "%d;2;%d;%d;%d", background ? 48 : 38, c.r, c.g, c.b);
      break;
    case ColorMode::Palette256:
      std::snprintf(buf, sizeof buf, "%d;5;%d", background ? 48 : 38, nearest_256(c));
      break;
    case ColorMode::Basic16: {
      // The PC orders blue, green, red in bits 0-2; ANSI orders red, green, blue.
      int low = index & 7;
      // Bits 0 and 2 swap and bit 1 stays: index 1 becomes 4, so foreground 34; index 12 becomes 1
      // on base 90, so 91.
      int ansi = (low & 2) | (low & 1) << 2 | (low & 4) >> 2;
      int base = (index & 8) ? (background ? 100 : 90) : (background ? 40 : 30);
      std::snprintf(buf, sizeof buf, "%d", base + ansi);
      break;
    }
  }
  return buf;
}

// Bit 7 is either blink or the background's high bit: 0x9E means blinking on background 1 in blink
// mode, otherwise background 9.
Renderer::Pen Renderer::pen_for(uint8_t attr, bool blink_mode) const {
  Pen p;
  p.fg = attr & 0x0F;
  if (blink_mode) {
    p.bg = (attr >> 4) & 0x07;
    p.blink = (attr & 0x80) != 0;
  } else {
    p.bg = (attr >> 4) & 0x0F;
  }
  return p;
}

void Renderer::set_pen(std::string& out, Pen p) {
  if (p == pen_) return;
  std::string params;
  auto add = [&](const std::string& s) {
    if (!params.empty()) params += ';';
    params += s;
  };
  if (p.fg != pen_.fg) add(sgr_colour(mode_, p.fg, false));
  if (p.bg != pen_.bg) add(sgr_colour(mode_, p.bg, true));
  if (p.blink != pen_.blink) add(p.blink ? "5" : "25");
  // The early return guarantees at least one parameter here; an empty list would reset all
  // attributes and contradict pen_.
  out.append("\x1b[").append(params).append("m");
  pen_ = p;
}

void Renderer::move_to(std::string& out, int x, int y) {
  if (tx_ == x && ty_ == y) return;
  char buf[32];
  if (x > 0)
    std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", y + 1, x + 1);
  else
    std::snprintf(buf, sizeof buf, "\x1b[%dH", y + 1);
  out += buf;
  tx_ = x;
  ty_ = y;
}

std::string Renderer::render(const TextPage& page) {
  std::string out;
  constexpr int W = TextPage::kCols, H = TextPage::kRows;
  // A new blink mode changes what bit 7 means in unchanged cells, so comparing cells is not
  // enough.
  bool full = !valid_ || page.blink() != prev_blink_;
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    pen_ = Pen{};
    tx_ = ty_ = -1;
    shown_ = shape_ = -1;
  }
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      Cell c = page.get(x, y);
      if (!full && prev_[static_cast<size_t>(y * W + x)] == c) continue;
      Pen want = pen_for(c.attr, page.blink());
      // A short run of unchanged cells in the same colours is cheaper to
      // write again than to jump over.
      if (ty_ == y && tx_ >= 0 && x > tx_ && x - tx_ <= 3) {
        bool same = true;
        for (int gx = tx_; gx < x && same; ++gx) {
          Cell g = page.get(gx, y);
          same =
              g.ch >= 0x20 && g.ch != 0x7F && pen_for(g.attr, page.blink()) == pen_ && want == pen_;
        }
        if (same)
          for (int gx = tx_; gx < x; ++gx) out += cp866::glyph_utf8(page.get(gx, y).ch);
        if (same) tx_ = x;
      }
      move_to(out, x, y);
      set_pen(out, want);
      out += cp866::glyph_utf8(c.ch);
      ++tx_;
      // PC glyphs for control codes may be drawn wide; the last column holds the cursor.
      if (c.ch < 0x20 || c.ch == 0x7F || tx_ >= W) tx_ = ty_ = -1;
    }
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) prev_[static_cast<size_t>(y * W + x)] = page.get(x, y);
  prev_blink_ = page.blink();
  valid_ = true;

  int visible = page.cursor_visible() ? 1 : 0;
  if (visible) {
    int height = (page.cursor_end() & 0x1F) - (page.cursor_start() & 0x1F) + 1;
    int shape = height >= 4 ? 1 : 3;  // blinking block or blinking underline
    if (shape != shape_) {
      out += shape == 1 ? "\x1b[1 q" : "\x1b[3 q";
      shape_ = shape;
    }
    // Comes after the cells, because drawing them moves the terminal's cursor.
    move_to(out, page.cursor_x(), page.cursor_y());
  }
  if (visible != shown_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    shown_ = visible;
  }
  return out;
}

// Bypasses the renderer's remembered pen and cursor, so invalidate() must follow before the next
// render().
std::string plain_notice(const std::string& text) {
  std::string out = "\x1b[0m\x1b[2J\x1b[H\x1b[?25l";
  out += text;
  return out;
}

}  // namespace pc::term
