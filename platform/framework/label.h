// TLabel: the caption of a control; its hot letter or a click focuses the
// control, and it lights up while the control has the focus.
#pragma once

#include "framework/static_text.h"

namespace fw {

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);
  void draw() override;
  void handleEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  void shutDown() override;

  TView* link;
  bool light = false;
};

}  // namespace fw
