// Fuzz target: any input read as a stored dialog (or any stored object of
// the layer), then stored again and measured.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gw/application.h"
#include "gw/bitmap_font.h"
#include "gw/dialog_stream.h"
#include "gw/view_services.h"
#include "pc/machine.h"
#include "pc/video.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    pc::set_machine(new pc::Machine("fuzz"));
    gw::RegisterGwTypes();
    gw::SysFont = gw::TGwBitmapFont::create(pc::rom_font(14), 14);
    return true;
  }();
  (void)once;
  gw::TStream s(std::vector<uint8_t>(data, data + size));
  std::unique_ptr<gw::TStreamable> p(s.get());
  if (auto* v = dynamic_cast<fw::TView*>(p.get())) {
    gw::TStream out;
    gw::PutView(out, v);
    std::vector<char> rec(v->dataSize() + 1);
    v->getData(rec.data());
  }
  return 0;
}
