// TParamDialog: the value dialog of the use, estimate and search commands,
// built in code: the X values or one Y value, Compute and Cancel; OK runs the
// check of the typed values and the dialog stays open while it refuses them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app_screens.h"
#include "gw/dialog.h"
#include "gw/input_line.h"

namespace voradex {

class TParamDialog : public gw::TGwDialog {
 public:
  TParamDialog(bool forX, int count, std::string_view title, std::span<const std::string> texts,
               AppScreens::ParamCheck accept);
  void handleEvent(fw::TEvent& event) override;

  bool ForX;
  int Count;

 private:
  std::vector<gw::TGwInputLine*> lines_;
  AppScreens::ParamCheck accept_;
};

}  // namespace voradex
