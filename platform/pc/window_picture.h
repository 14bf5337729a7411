// The window's picture of the machine's screen: the text page in the 8x16
// font or the framebuffer through its palette, as 0x00RRGGBB pixels, with the
// rectangles that changed in the last update so only those are drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/framebuffer.h"

namespace pc {
class Machine;
}

namespace pc::window {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

class Picture {
 public:
  // True when the screen moved on since the last update (a cheap look).
  bool stale(const Machine& m) const;
  // Brings the picture up to the screen; false when nothing changed.
  bool update(const Machine& m);

  int width() const { return w_; }
  int height() const { return h_; }
  const uint32_t* pixels() const { return px_.data(); }
  // What the last update changed, in picture pixels: all of it after a
  // change of size or of text and graphics.
  const std::vector<Rect>& damage() const { return damage_; }

 private:
  // What a text cell looks like; the cursor's scan lines when it sits there.
  struct CellLook {
    uint8_t ch = 0, attr = 0;
    int8_t cursor_from = -1, cursor_to = -1;
    bool blink = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
  };

  bool resize(int w, int h, bool text);
  void update_graphics(const Machine& m, bool all);
  void update_text(const Machine& m, bool all);
  void draw_cell(int cx, int cy, const CellLook& look);
  void add(Rect r);

  std::vector<uint32_t> px_;
  int w_ = 0, h_ = 0;
  bool text_ = false;
  std::vector<Rect> damage_;
  std::vector<CellLook> cells_;
  bool graphics_ = false;
  uint64_t fb_version_ = UINT64_MAX, text_version_ = UINT64_MAX;
  std::array<Rgb, 16> palette_{};
};

}  // namespace pc::window
