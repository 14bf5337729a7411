// A graphics-mode framebuffer: one palette index per pixel and the palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace pc {

struct Rgb {
  uint8_t r, g, b;
};

struct Framebuffer {
  int width = 0, height = 0, colours = 0;
  std::vector<uint8_t> pixels;    // width*height palette indices
  std::array<Rgb, 16> palette{};  // colour of each index as shown
  uint64_t version = 0;
  // Adapter state behind `palette` (see pc/video.h).
  std::array<uint8_t, 16> palette_regs{};
  std::array<Rgb, 64> dac{};
  // A program's own 8x8 glyphs, by code; they outlive mode changes.
  std::map<uint8_t, std::array<uint8_t, 8>> glyph_overrides;

  uint8_t get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * width + x];
  }
  void set(int x, int y, uint8_t c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * width + x] = c;
    ++version;
  }
};

}  // namespace pc
