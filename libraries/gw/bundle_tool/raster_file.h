// Writing raster font files (the Windows 2.0 and 3.0 layouts the raster
// font reads) from a code page 866 set of 8-pixel-wide glyphs: each glyph is
// trimmed to its inked columns plus one column of spacing, and placed at the
// font position the program's character is translated to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw_bundle {

struct RasterFileSpec {
  int version = 0x300;    // 0x200 or 0x300
  const uint8_t* glyphs;  // 256 glyphs, character after character
  int height = 14;
  int ascent = 11;  // the baseline row
  std::string face;
};

std::vector<uint8_t> MakeRasterFontFile(const RasterFileSpec& spec);

}  // namespace gw_bundle
