// Scaling the picture into the window: the picture fills the largest 4:3
// area of the window; along each axis every picture pixel takes a whole
// number of window pixels where the area allows it, otherwise the picture is
// enlarged by a whole number first and blended linearly to the area, so that
// one-pixel patterns stay even and no pixel is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/window_picture.h"

namespace pc::window {

// The largest 4:3 rectangle in a window of win_w x win_h, centred.
Rect picture_area(int win_w, int win_h);

class Scaler {
 public:
  // Maps a src_w x src_h picture onto `area`; a no-op when nothing changed.
  void set(int src_w, int src_h, Rect area);
  const Rect& area() const { return area_; }
  int src_width() const { return src_w_; }
  int src_height() const { return src_h_; }

  // Draws the window pixels that show the picture rectangle `r` (and the
  // ones blended with it) into `dst`, a window-sized 0x00RRGGBB image
  // `pitch` pixels a row; returns the window rectangle drawn.
  Rect draw(const uint32_t* src, Rect r, uint32_t* dst, int pitch);

  // The picture pixel under window pixel (wx, wy), clamped to the picture.
  void to_picture(int wx, int wy, int& x, int& y) const;

  // One axis: each window pixel blends picture pixels i0 and i1, with
  // weight w (of 256) on i1.
  struct Axis {
    std::vector<int> i0, i1;
    std::vector<uint16_t> w;
  };
  static Axis make_axis(int src, int dst);

 private:
  const uint32_t* scaled_row(const uint32_t* src, int j, int x0, int x1, int slot);

  int src_w_ = 0, src_h_ = 0;
  Rect area_;
  Axis ax_, ay_;
  std::vector<uint32_t> rows_[2];
  int row_of_[2] = {-1, -1};
};

}  // namespace pc::window
