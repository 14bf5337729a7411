// The icon of the dialogs: an image with a value; a click on one icon of a
// group selects it (drawn inverted) and deselects the others, so icons act
// as a one-of-many choice.
#pragma once

#include <cstdint>

#include "gw/image.h"

namespace gw {

// Broadcast to the owner when an icon is clicked; InfoWord = its value.
inline constexpr uint16_t cmGwIconClicked = 101;

class TGwIcon : public TGwImage {
 public:
  static constexpr uint16_t kStreamId = 1021;
  // The image's two forms (shared or owned parts); icons hear broadcasts.
  TGwIcon(const fw::TRect& bounds, const uint8_t* mask, const uint8_t* glyph,
          const uint8_t* picture);
  TGwIcon(const fw::TRect& bounds, Bitmap mask, Bitmap glyph, Bitmap picture);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;

  uint16_t value = 0;
};

}  // namespace gw
