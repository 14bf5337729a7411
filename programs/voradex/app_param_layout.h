// The value dialog's layout in pixels: X values for the use and estimate
// commands, one Y value for the search of X.
#pragma once

#include <string>
#include <vector>

#include "data_grid.h"

namespace voradex {

struct ParamLayout {
  fw::TRect Bounds;  // at (0, 0); centred on the desktop
  std::vector<GridLabel> Labels;
  std::vector<fw::TRect> Lines;  // the value lines, in record order
  fw::TRect Compute, Cancel;
};

ParamLayout ParamDialogLayout(bool forX, int count);

}  // namespace voradex
