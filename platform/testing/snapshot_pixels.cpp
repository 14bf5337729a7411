// Reads back the 8-bit RGB PNG of a snapshot (one IDAT or several, filter 0).
#include "testing/snapshot_pixels.h"

#include <zlib.h>

#include <array>

namespace testing_support {

namespace {

// Turns a PNG held in a string into a grid of palette indices. DecodeSnapshot walks the chunks,
// gathers the compressed data, inflates it and matches each pixel against kEga; count then works
// on the result through at. An input that fails one of the checks gives an object of width 0.
uint32_t be32(const std::string& s, size_t i) {
  return static_cast<uint32_t>(
      static_cast<uint8_t>(s[i]) << 24 | static_cast<uint8_t>(s[i + 1]) << 16 |
      static_cast<uint8_t>(s[i + 2]) << 8 | static_cast<uint8_t>(s[i + 3]));
}

// The default EGA colours as the snapshots show them.
constexpr std::array<uint32_t, 16> kEga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace

// at gives -1 outside the image, so parts of the rectangle beyond it add nothing for a colour
// 0..15.
int SnapshotPixels::count(int c, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += at(x, y) == c;
  return n;
}

SnapshotPixels DecodeSnapshot(const std::string& png) {
  SnapshotPixels out;
  if (png.size() < 8 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return out;
  int w = 0, h = 0;
  std::string z;
  // A chunk is a 4-byte length, a 4-byte type, n data bytes and a 4-byte CRC, hence the 12 + n.
  for (size_t i = 8; i + 12 <= png.size();) {
    uint32_t n = be32(png, i);
    std::string type = png.substr(i + 4, 4);
    if (i + 12 + n > png.size()) return out;
    if (type == "IHDR") {
      w = static_cast<int>(be32(png, i + 8));
      h = static_cast<int>(be32(png, i + 12));
      if (png[i + 16] != 8 || png[i + 17] != 2) return out;
    } else if (type == "IDAT") {
      // Several IDAT chunks form one zlib stream, so they are joined before inflating.
      z += png.substr(i + 8, n);
    }
    i += 12 + n;
  }
  // One filter byte, then three bytes a pixel: a width of 640 gives 1921.
  size_t stride = static_cast<size_t>(w) * 3 + 1;
  std::vector<uint8_t> raw(stride * static_cast<size_t>(h));
  uLongf len = static_cast<uLongf>(raw.size());
  if (w <= 0 || h <= 0 ||
      uncompress(raw.data(), &len, reinterpret_cast<const Bytef*>(z.data()),
                 static_cast<uLong>(z.size())) != Z_OK ||
      len != raw.size())
    return out;
  out.width = w;
  out.height = h;
  out.index.assign(static_cast<size_t>(w) * h, -1);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &raw[static_cast<size_t>(y) * stride];
    // The width is already set in out, so a fresh empty object is returned instead.
    if (row[0] != 0) return SnapshotPixels{};
    for (int x = 0; x < w; ++x) {
      uint32_t rgb =
          static_cast<uint32_t>(row[1 + x * 3] << 16 | row[2 + x * 3] << 8 | row[3 + x * 3]);
      for (int c = 0; c < 16; ++c)
        if (kEga[static_cast<size_t>(c)] == rgb) out.index[static_cast<size_t>(y) * w + x] = c;
    }
  }
  return out;
}

}  // namespace testing_support
