// The stored graphics driver object and the graphics start-up wrappers.
#include "gw/bgi_driver.h"

#include <cstring>
#include <string>

#include "framework/view.h"
#include "graph/graph.h"

namespace gw {
namespace {

// A plain view stored under the layer's id; nothing creates one but a stream.
class TGwPlainView : public fw::TView, public TStreamable {
 public:
  // An empty rectangle is enough, because load reads the view's fields into the new object
  // straight away.
  TGwPlainView() : fw::TView(fw::TRect(0, 0, 0, 0)) {}
  uint16_t streamId() const override { return 1081; }
  void store(TStream& s) const override { StoreViewFields(s, *this); }
  static TStreamable* load(TStream& s) {
    auto* v = new TGwPlainView;
    LoadViewFields(s, *v);
    return v;
  }
};

}  // namespace

bool TGwBGIDriver::validImage(const uint8_t* d, size_t n) {
  static const uint8_t head[8] = {'F', 'B', 'G', 'D', 8, 8, 8, 8};
  // The length is tested before the compare, so a short image is not read past its end.
  return d && n >= 8 && std::memcmp(d, head, 8) == 0;
}

TGwBGIDriver* TGwBGIDriver::create(const uint8_t* image, size_t size) {
  // The header check comes first, so a bad image never reaches registration, where a negative
  // result is an error code. The object made below merely points to the image, which must outlive
  // it unless load takes it over.
  if (!validImage(image, size) || graph::RegisterBGIdriver(graph::EGA) < 0) return nullptr;
  auto* d = new TGwBGIDriver;
  d->data = image;
  d->dataSize = size;
  return d;
}

TStreamable* TGwBGIDriver::load(TStream& s) {
  uint16_t size = s.readWord();
  if (size == 0 || !s.ok()) {
    s.fail();
    return nullptr;
  }
  std::vector<uint8_t> img(size);
  s.read(img.data(), size);
  if (!s.ok()) return nullptr;
  TGwBGIDriver* d = create(img.data(), img.size());
  if (!d) {
    s.fail();
    return nullptr;
  }
  // The buffer must move into the object, or it would be freed on return and leave data dangling.
  // The pointer is then taken afresh from its new owner.
  d->owned = std::move(img);
  d->data = d->owned.data();
  return d;
}

void TGwBGIDriver::store(TStream& s) const {
  // The length field is 16 bits wide, so the format holds images of up to 65535 bytes.
  s.writeWord(static_cast<uint16_t>(dataSize));
  s.write(data, dataSize);
}

std::vector<uint8_t> MakeDriverImage() {
  std::vector<uint8_t> img = {'F', 'B', 'G', 'D', 8, 8, 8, 8};
  const std::string desc = "EGA/VGA driver of the windowing layer: 640x350 and 640x480, 16 colours";
  // The description is stored behind a one-byte length, so it must stay under 256 characters.
  // validImage does not look at it.
  img.push_back(static_cast<uint8_t>(desc.size()));
  img.insert(img.end(), desc.begin(), desc.end());
  return img;
}

void RegisterGwBGI() {
  RegisterType(TGwBGIDriver::kStreamId, &TGwBGIDriver::load);
  RegisterType(1081, &TGwPlainView::load);
}

void InitGraphics(int& graphDriver, int& graphMode, std::string_view pathToDriver) {
  std::string path(pathToDriver);
  graph::InitGraph(graphDriver, graphMode, path);
}

void DoneGraphics() { graph::CloseGraph(); }

}  // namespace gw
