// TButton: a command on a face with a shadow. Space, Enter, a click (on
// release over it) or its hot letter press it; the default one answers Enter
// anywhere in the dialog; a disabled command greys it and makes it inert.
#pragma once

#include <string>

#include "framework/view.h"

namespace fw {

inline constexpr uint8_t bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04,
                         bfGrabFocus = 0x08;

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags);
  void draw() override;
  void drawState(bool down);
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const TPalette& getPalette() const override;
  virtual void press();
  void makeDefault(bool enable);

  std::string title;
  uint16_t command;
  uint8_t flags;
  bool amDefault;
};

}  // namespace fw
