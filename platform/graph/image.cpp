// Screen images: their size, GetImage and PutImage with the combine operations.
#include "graph/graph.h"
#include "graph/state.h"

namespace graph {

using detail::clamp16;
using detail::open_machine;
using detail::state;

namespace {

// Gives 1, 2 or 4, which all divide 8, so no pixel straddles a byte and the shifts in GetImage and
// PutImage need to touch just one.
int bits_per_pixel(const pc::Machine& m) {
  return m.fb.colours <= 2 ? 1 : m.fb.colours <= 4 ? 2 : 4;
}

// Rounds up to whole bytes: 104 pixels at 1 bit take 13 bytes, 3 pixels at 2 bits take 1.
unsigned row_bytes(int w, int bpp) { return static_cast<unsigned>((w * bpp + 7) / 8); }

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  pc::Machine* m = open_machine();
  if (!m) return 0;
  // Corners may come in either order. Clamping here must match GetImage's, or its size check would
  // not cover what it writes.
  int w = std::abs(clamp16(x2) - clamp16(x1)) + 1, h = std::abs(clamp16(y2) - clamp16(y1)) + 1;
  return 4 + row_bytes(w, bits_per_pixel(*m)) * static_cast<unsigned>(h);
}

void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> bitmap) {
  pc::Machine* m = open_machine();
  if (!m) return;
  if (bitmap.size() < ImageSize(x1, y1, x2, y2)) {
    state().result = kFailed;
    return;
  }
  x1 = clamp16(x1), y1 = clamp16(y1), x2 = clamp16(x2), y2 = clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int w = x2 - x1 + 1, h = y2 - y1 + 1, bpp = bits_per_pixel(*m);
  bitmap[0] = static_cast<uint8_t>((w - 1) & 0xFF);
  bitmap[1] = static_cast<uint8_t>((w - 1) >> 8);
  bitmap[2] = static_cast<uint8_t>((h - 1) & 0xFF);
  bitmap[3] = static_cast<uint8_t>((h - 1) >> 8);
  const auto& v = state().view;
  unsigned rb = row_bytes(w, bpp);
  // Rows start at zero because the loop below ORs pixels in; old buffer contents would otherwise
  // show through.
  std::fill(bitmap.begin() + 4, bitmap.begin() + 4 + rb * static_cast<unsigned>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int bit = x * bpp;
      uint8_t p = m->fb.get(v.x1 + x1 + x, v.y1 + y1 + y);
      // The leftmost pixel takes the highest bits: at 2 bits per pixel, x = 1 gives bit 2 and a
      // shift of 4.
      bitmap[4 + rb * static_cast<unsigned>(y) + static_cast<unsigned>(bit / 8)] |=
          static_cast<uint8_t>(p << (8 - bpp - bit % 8));
    }
}

void PutImage(int x, int y, std::span<const uint8_t> bitmap, int op) {
  pc::Machine* m = open_machine();
  if (!m) return;
  if (bitmap.size() < 4 || op < kCopy || op > kNot) {
    state().result = kFailed;
    return;
  }
  int w = (bitmap[0] | bitmap[1] << 8) + 1, h = (bitmap[2] | bitmap[3] << 8) + 1;
  int bpp = bits_per_pixel(*m);
  unsigned rb = row_bytes(w, bpp);
  // The header's size is checked before any pixel is drawn. Even 65536 x 65536 at 4 bits needs
  // 2^31 + 4 bytes, which still fits 32 unsigned bits.
  if (bitmap.size() < 4 + rb * static_cast<unsigned>(h)) {
    state().result = kFailed;
    return;
  }
  const auto& v = state().view;
  // The viewport supplies the origin but does not clip here.
  int ox = v.x1 + clamp16(x), oy = v.y1 + clamp16(y);
  int mask = m->fb.colours - 1;
  auto& fb = m->fb;
  for (int j = 0; j < h; ++j) {
    int py = oy + j;
    if (py < 0 || py >= fb.height) continue;
    for (int i = 0; i < w; ++i) {
      int px = ox + i;
      if (px < 0 || px >= fb.width) continue;
      int bit = i * bpp;
      int src = (bitmap[4 + rb * static_cast<unsigned>(j) + static_cast<unsigned>(bit / 8)] >>
                 (8 - bpp - bit % 8)) &
                mask;
      uint8_t& d = fb.pixels[static_cast<size_t>(py) * fb.width + px];
      switch (op) {
        case kCopy:
          d = static_cast<uint8_t>(src);
          break;
        case kXor:
          d = static_cast<uint8_t>(d ^ src);
          break;
        case kOr:
          d = static_cast<uint8_t>(d | src);
          break;
        case kAnd:
          d = static_cast<uint8_t>(d & src);
          break;
        case kNot:
          // Inverting sets the high bits too, so the mask brings the value back into the mode's
          // range.
          d = static_cast<uint8_t>(~src & mask);
          break;
      }
    }
  }
  // Bumped once per call, even when the image lies wholly off the screen.
  ++fb.version;
}

}  // namespace graph
