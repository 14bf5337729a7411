// Icons of dialogs: an image that inverts itself while selected; a click
// makes it the chosen one of its group (command 101 with its value).
#pragma once

#include <cstdint>

#include "gw/image.h"

namespace gw {

inline constexpr uint16_t cmGwIconChosen = 101;

class TGwIcon : public TGwImage {
 public:
  static constexpr uint16_t kStreamId = 1021;
  // Parts shared as with TGwImage; icons hear the group's choice broadcast.
  TGwIcon(const fw::TRect& bounds, const uint8_t* mask, const uint8_t* glyph,
          const uint8_t* picture)
      : TGwImage(bounds, mask, glyph, picture) {
    eventMask |= fw::evBroadcast;
  }
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;

  uint16_t value = 0;
};

// The stream types of the dialog module that are built: icons and gauges.
void RegisterGwDialogs();

}  // namespace gw
