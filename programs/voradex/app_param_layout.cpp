// Pixel layout of the value dialog.
#include "app_param_layout.h"

#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Computes the value dialog's rectangles from the number of values without making any view. Each
// value takes a row of 30 pixels and 70 more go to the margins and buttons: three X values give a
// height of 160, lines at 30, 60 and 90, and buttons from 123 to 145.
ParamLayout ParamDialogLayout(bool forX, int count) {
  ParamLayout p;
  if (!forX) count = 1;
  p.Bounds = fw::TRect(0, 0, 300, count * 30 + 70);
  std::string value(std::string_view("Значение ~"_cp));
  if (forX) {
    for (int i = 1; i <= count; ++i) {
      // A single value is labelled plain X; two are X1 and X2.
      std::string number = count < 2 ? "" : std::to_string(i);
      p.Labels.push_back({fw::TRect(50, i * 30 + 3, 100, i * 30 + 15), value + "X" + number + "~"});
      p.Lines.push_back(fw::TRect(150, i * 30, 240, i * 30 + 20));
    }
  } else {
    p.Labels.push_back({fw::TRect(50, 33, 100, 50), value + "Y~"});
    p.Lines.push_back(fw::TRect(150, 30, 240, 50));
  }
  int w = p.Bounds.b.x, h = p.Bounds.b.y;
  p.Compute = fw::TRect(w / 2 - 120, h - 37, w / 2 - 10, h - 15);
  p.Cancel = fw::TRect(w / 2 + 10, h - 37, w / 2 + 120, h - 15);
  return p;
}

}  // namespace voradex
