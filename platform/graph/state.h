// The library's settings and the pixel access every drawing routine shares.
#pragma once

#include <algorithm>
#include <cstdint>

#include "graph/graph.h"
#include "pc/machine.h"

namespace graph::detail {

struct State {
  const pc::Machine* owner = nullptr;  // graphics are open on this machine
  int saved_text_mode = 3;
  int result = kOk;
  int cga_palette = 1;
  bool cga_intense = true;
  Viewport view{};
  int cpx = 0, cpy = 0;
  int colour = 0, bk = 0;
  LineSettings line{kSolid, 0xFFFF, kThin};
  int write_mode = kCopy;
  int fill_style = kSolidFill, fill_colour = 0;
  TextSettings text{kBitmapFont, kHorizontal, 1, kLeft, kTop};
  int refuse_driver = 0, refuse_font = 0, refuse_init = 0;
};

State& state();
// The machine when graphics are open on it; otherwise null, and GraphResult
// becomes kNotOpen.
pc::Machine* open_machine();
void set_defaults(State& s, const pc::Machine& m);

inline int clamp16(int v) { return std::clamp(v, -32768, 32767); }
inline int max_colour(const pc::Machine& m) { return m.fb.colours - 1; }

// Drawing in absolute screen pixels, clipped to the viewport when its
// clipping is on, and always to the screen.
class Canvas {
 public:
  explicit Canvas(pc::Machine& m);
  pc::Machine& machine() { return m_; }
  int ox() const { return ox_; }
  int oy() const { return oy_; }
  bool visible(int x, int y) const { return x >= x1_ && x <= x2_ && y >= y1_ && y <= y2_; }
  void plot(int x, int y, int colour, bool xor_mode = false) {
    if (!visible(x, y)) return;
    uint8_t c = static_cast<uint8_t>(colour & mask_);
    if (xor_mode) c = static_cast<uint8_t>(c ^ m_.fb.get(x, y));
    m_.fb.pixels[static_cast<size_t>(y) * m_.fb.width + x] = c;
    dirty_ = true;
  }
  int get(int x, int y) const { return m_.fb.get(x, y); }
  void fill(int x1, int y1, int x2, int y2, int colour);
  int clip_x1() const { return x1_; }
  int clip_y1() const { return y1_; }
  int clip_x2() const { return x2_; }
  int clip_y2() const { return y2_; }
  ~Canvas() {
    if (dirty_) ++m_.fb.version;
  }

 private:
  pc::Machine& m_;
  int ox_, oy_, x1_, y1_, x2_, y2_;
  int mask_;
  bool dirty_ = false;
};

// A line in absolute pixels with a 16-bit pattern (most significant bit
// first) and thickness 1 or 3.
void draw_line(Canvas& c, int x1, int y1, int x2, int y2, int colour, uint16_t pattern,
               int thickness, bool xor_mode);

}  // namespace graph::detail
