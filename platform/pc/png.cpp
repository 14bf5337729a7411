// Minimal PNG writer: 8-bit RGB, one IDAT compressed with zlib.
#include "pc/png.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pc {
namespace {

// Appends the highest byte first, as PNG requires: 320 becomes 00 00 01 40.
void put32(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (i * 8)) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data together, hence the
// joined body.
void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                         static_cast<uInt>(body.size()))));
}

}  // namespace

std::string encode_png(const Framebuffer& fb) {
  std::string ihdr;
  put32(ihdr, static_cast<uint32_t>(fb.width));
  put32(ihdr, static_cast<uint32_t>(fb.height));
  // Bit depth 8, colour type 2 (RGB), then default compression, filtering and no interlace. The
  // length is given because the zero bytes would end the string early.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(fb.height) * (fb.width * 3 + 1));
  for (int y = 0; y < fb.height; ++y) {
    // Each row starts with its filter type, 0 for none; this is the extra byte per row in the
    // reserve above.
    raw.push_back(0);
    for (int x = 0; x < fb.width; ++x) {
      Rgb c = fb.palette[fb.get(x, y) & 15];
      raw.push_back(c.r);
      raw.push_back(c.g);
      raw.push_back(c.b);
    }
  }
  uLongf len = compressBound(static_cast<uLong>(raw.size()));
  std::string z(len, '\0');
  if (compress2(reinterpret_cast<Bytef*>(z.data()), &len, raw.data(), static_cast<uLong>(raw.size()),
                6) != Z_OK)
    throw std::runtime_error("png: compression failed");
  // compress2 has replaced the upper bound in len with the real size.
  z.resize(len);
  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", "");
  return out;
}

}  // namespace pc
