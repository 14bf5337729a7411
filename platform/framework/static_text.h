// TStaticText: text in a dialog, wrapped at word ends to the view's width;
// '\n' breaks a line and a line beginning with '\x03' is centred. The text
// can be replaced while the dialog runs.
#pragma once

#include <string>
#include <vector>

#include "framework/view.h"

namespace fw {

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text);
  void draw() override;
  const TPalette& getPalette() const override;
  virtual std::string getText() const { return text; }
  void setText(std::string_view text);

  std::string text;
};

// Lines of `text` as laid out in `width` columns (centring applied).
std::vector<std::string> layoutText(std::string_view text, int width);

}  // namespace fw
