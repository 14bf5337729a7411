// A program carrying the resource bundle: it opens its own file, as the
// econometric program does, and loads the system font and the driver from it.
#include <cstdio>
#include <memory>

#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/resource_file.h"

int main() {
  gw::RegisterGwFonts();
  gw::RegisterGwBGI();
  auto file = gw::TGwResourceFile::open("/proc/self/exe");
  std::unique_ptr<gw::TStreamable> font(file->load("SYSFONT"));
  std::unique_ptr<gw::TStreamable> driver(file->load("BGIDRIVER70"));
  auto* f = dynamic_cast<gw::TGwBitmapFont*>(font.get());
  std::printf("%d items after byte %zu; SYSFONT %d rows; driver %s\n", file->count(),
              file->bundleStart(), f ? f->getHeight() : 0, driver ? "loaded" : "missing");
  return f && f->getHeight() == 14 && driver && file->bundleStart() > 0 ? 0 : 1;
}
