// Fuzz target: any input read as a raster font file, then measured and drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gw/raster_font.h"
#include "gw/tests/font_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<gw::TGwRasterFont> f(
      gw::TGwRasterFont::create(std::vector<uint8_t>(data, data + size)));
  gw_fuzz::Exercise(f.get());
  return 0;
}
