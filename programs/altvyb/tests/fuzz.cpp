// Fuzz target: the data file reader must refuse or take any bytes without
// fault, and what it takes must write back as the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  altvyb::VRK m;
  std::span<const uint8_t> bytes(data, size);
  if (altvyb::DecodeFile(bytes, m)) {
    // Padding after a name's end is kept as it was read.
    auto again = altvyb::EncodeFile(m);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    m.Raschet();
    for (int a = 0; a < m.nAlter; ++a) (void)m.Expected(a);
  }
  return 0;
}
