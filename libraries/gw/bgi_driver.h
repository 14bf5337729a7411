// The graphics driver stored in the bundle: loading it registers the driver
// with the graphics library, so that entering graphics needs no driver file.
// Also the thin wrappers of the library's mode switch.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gw/stream.h"

namespace gw {

class TGwBGIDriver : public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1080;
  // The image header the library's registration accepts: "FBGD" and four 08h bytes.
  static bool validImage(const uint8_t* data, size_t size);
  // Registers someone else's image (not owned); null when refused.
  static TGwBGIDriver* create(const uint8_t* image, size_t size);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  bool owns() const { return !owned.empty(); }
  const uint8_t* image() const { return data; }
  size_t size() const { return dataSize; }

 private:
  TGwBGIDriver() = default;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  std::vector<uint8_t> owned;
};

// A driver image of our own for the bundle.
std::vector<uint8_t> MakeDriverImage();

void RegisterGwBGI();
// The graphics library's InitGraph and CloseGraph.
void InitGraphics(int& graphDriver, int& graphMode, std::string_view pathToDriver);
void DoneGraphics();

}  // namespace gw
