// The window's scaler (see window_scaler.h).
#include "pc/window_scaler.h"

#include <algorithm>
#include <cmath>

namespace pc::window {
namespace {

// Resamples the picture into its area of the window and maps window points back to picture pixels.
// Setting the geometry builds one table per axis, naming the two picture pixels and the weight for
// each window pixel. Drawing searches those tables for the window span a changed rectangle
// touches, scales picture rows across into two cached slots, and blends the slots downwards. Until
// a geometry with a non-empty area is set, drawing does nothing.
uint32_t blend(uint32_t a, uint32_t b, uint32_t w) {
  if (w == 0) return a;
  uint32_t v = 256 - w;
  uint32_t rb = ((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8;
  uint32_t g = ((a & 0x00FF00) * v + (b & 0x00FF00) * w) >> 8;
  return (rb & 0xFF00FF) | (g & 0x00FF00);
}

}  // namespace

Rect picture_area(int win_w, int win_h) {
  // The narrower limit wins: a 1920x1080 window gives 1440x1080 at x 240, a 1000x1000 one gives
  // 1000x750 at y 125.
  int w = std::min(win_w, win_h * 4 / 3);
  int h = w * 3 / 4;
  return Rect{(win_w - w) / 2, (win_h - h) / 2, w, h};
}

Scaler::Axis Scaler::make_axis(int src, int dst) {
  Axis a;
  a.i0.resize(static_cast<size_t>(dst));
  a.i1.resize(static_cast<size_t>(dst));
  a.w.assign(static_cast<size_t>(dst), 0);
  if (src <= 0 || dst <= 0) return a;
  // For src 2 and dst 5, k is 2 and pre is 4. Window pixels 0 and 1 show picture pixel 0, pixels 3
  // and 4 show picture pixel 1, and pixel 2 falls on 1.5 of the enlarged picture, an even mix with
  // weight 128.
  int k = std::max(1, dst / src);
  int pre = src * k;
  for (int d = 0; d < dst; ++d) {
    if (pre == dst) {
      a.i0[d] = a.i1[d] = d / k;
      continue;
    }
    // The centre of window pixel d on the enlarged picture, blended linearly.
    double u = std::max(0.0, (d + 0.5) * pre / dst - 0.5);
    int p0 = std::min(static_cast<int>(u), pre - 1);
    int p1 = std::min(p0 + 1, pre - 1);
    int w = static_cast<int>(std::lround((u - p0) * 256));
    a.i0[d] = p0 / k;
    a.i1[d] = p1 / k;
    // A weight of 0 in the table means that both indices are equal, so an unblended window pixel
    // depends on one picture pixel only and is not redrawn for its neighbour.
    if (a.i0[d] == a.i1[d] || w <= 0) {
      a.i1[d] = a.i0[d];
    } else if (w >= 256) {
      a.i0[d] = a.i1[d];
    } else {
      a.w[d] = static_cast<uint16_t>(w);
    }
  }
  return a;
}

void Scaler::set(int src_w, int src_h, Rect area) {
  if (src_w == src_w_ && src_h == src_h_ && area.x == area_.x && area.y == area_.y &&
      area.w == area_.w && area.h == area_.h)
    return;
  src_w_ = src_w, src_h_ = src_h, area_ = area;
  ax_ = make_axis(src_w, area.w);
  ay_ = make_axis(src_h, area.h);
  // The cached rows were scaled with the old tables.
  row_of_[0] = row_of_[1] = -1;
}

const uint32_t* Scaler::scaled_row(const uint32_t* src, int j, int x0, int x1, int slot) {
  std::vector<uint32_t>& out = rows_[slot];
  out.resize(static_cast<size_t>(x1 - x0));
  const uint32_t* line = src + static_cast<size_t>(j) * src_w_;
  for (int x = x0; x < x1; ++x) out[x - x0] = blend(line[ax_.i0[x]], line[ax_.i1[x]], ax_.w[x]);
  row_of_[slot] = j;
  return out.data();
}

Rect Scaler::draw(const uint32_t* src, Rect r, uint32_t* dst, int pitch) {
  if (area_.w <= 0 || area_.h <= 0 || r.w <= 0 || r.h <= 0) return Rect{};
  // Window pixels that take anything from the rectangle's columns and rows.
  auto span = [](const Axis& a, int lo, int hi, int& from, int& to) {
    // Both index lists never decrease, which the binary search needs. With i0 = 0 0 0 1 1 and i1 =
    // 0 0 1 1 1, picture pixel 0 covers window pixels 0 to 2 and picture pixel 1 covers 2 to 4;
    // the mixed pixel belongs to both.
    from = static_cast<int>(std::lower_bound(a.i1.begin(), a.i1.end(), lo) - a.i1.begin());
    to = static_cast<int>(std::lower_bound(a.i0.begin(), a.i0.end(), hi) - a.i0.begin());
  };
  int x0, x1, y0, y1;
  span(ax_, r.x, r.x + r.w, x0, x1);
  span(ay_, r.y, r.y + r.h, y0, y1);
  if (x0 >= x1 || y0 >= y1) return Rect{};
  row_of_[0] = row_of_[1] = -1;  // rows cached for another span
  // Picture row j scaled across, kept in the slot that does not hold `keep`.
  auto row = [&](int j, int keep) {
    for (int s = 0; s < 2; ++s)
      if (row_of_[s] == j) return static_cast<const uint32_t*>(rows_[s].data());
    // Sparing the slot that holds `keep` lets both rows of a blend stay valid together, and lets
    // the next window row reuse them.
    return scaled_row(src, j, x0, x1, row_of_[0] == keep ? 1 : 0);
  };
  for (int y = y0; y < y1; ++y) {
    int j0 = ay_.i0[y], j1 = ay_.i1[y];
    uint32_t* out = dst + static_cast<size_t>(area_.y + y) * pitch + area_.x;
    const uint32_t* a = row(j0, j1);
    if (ay_.w[y] == 0) {
      std::copy(a, a + (x1 - x0), out + x0);
    } else {
      const uint32_t* b = row(j1, j0);
      for (int x = x0; x < x1; ++x) out[x] = blend(a[x - x0], b[x - x0], ay_.w[y]);
    }
  }
  return Rect{area_.x + x0, area_.y + y0, x1 - x0, y1 - y0};
}

void Scaler::to_picture(int wx, int wy, int& x, int& y) const {
  if (area_.w <= 0 || area_.h <= 0) {
    x = y = 0;
    return;
  }
  // Plain proportion, without the blending tables: with the area at x 240, 1440 wide, and a
  // 640-wide picture, window x 960 gives 320. Points outside the area land on the nearest edge.
  x = std::clamp((wx - area_.x) * src_w_ / area_.w, 0, src_w_ - 1);
  y = std::clamp((wy - area_.y) * src_h_ / area_.h, 0, src_h_ - 1);
}

}  // namespace pc::window
