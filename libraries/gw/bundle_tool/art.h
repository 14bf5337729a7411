// Text art of the bundle's pictures: a header line ("cursor W H hotspot X Y"
// or "icon W H") and H rows of W characters. Cursors: '.' transparent, '#'
// black, 'o' white, 'x' inverted; icons: '.' transparent or a hex digit, the
// colour. Turned into the monochrome bitmaps and planar pictures of images.
#pragma once

#include <string>
#include <vector>

#include "gw/image.h"

namespace gw_bundle {

struct Art {
  bool cursor = false;
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<std::string> rows;
};

// Throws std::runtime_error naming `source` and the line on a bad file.
Art ParseArt(const std::string& text, const std::string& source);

// The mask (0-bits painted), empty when nothing is painted; padding bits
// beyond the width stay transparent.
gw::Bitmap ArtMask(const Art& a);
// The glyph (1-bits XORed in), empty when none.
gw::Bitmap ArtGlyph(const Art& a);
// The four-plane picture of an icon.
gw::Bitmap ArtPicture(const Art& a);

}  // namespace gw_bundle
