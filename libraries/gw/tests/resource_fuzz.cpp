// Fuzz target: any file handed to the resource reader, every key fetched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gw/bgi_driver.h"
#include "gw/font.h"
#include "gw/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static's initializer runs on the first call only, so repeated fuzz inputs in one process
  // do not register the types again.
  static bool once = [] {
    gw::RegisterGwFonts();
    gw::RegisterGwBGI();
    return true;
  }();
  (void)once;
  gw::TGwResourceFile f{gw::TStream(std::vector<uint8_t>(data, data + size))};
  for (int i = 0; i < f.count(); ++i) {
    // This copy belongs to the unique_ptr; the one from get is shared and goes back through
    // release.
    std::unique_ptr<gw::TStreamable> p(f.load(f.item(i).key));
    gw::TStreamable* q = f.get(f.item(i).key);
    f.release(q);
  }
  f.freeUnused(1);
  return 0;
}
