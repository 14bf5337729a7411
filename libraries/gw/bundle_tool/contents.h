// The items of the econometric program's resource bundle, each built with
// the layer's own types from the sources in the repository and the files
// made earlier in the build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw_bundle {

struct Sources {
  std::string artDir;      // the text art of the pictures
  std::string strokeFile;  // the stroked font file
};

// The bundle's bytes; the same sources give the same bytes. Throws
// std::runtime_error when a source is missing or refused by its reader.
std::vector<uint8_t> BuildBundle(const Sources& src);

}  // namespace gw_bundle
