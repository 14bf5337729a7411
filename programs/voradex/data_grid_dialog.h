// TDataDialog: the data grid of a build, built in code: labels for the
// columns and rows, N x 5 cell lines (those past the model's columns
// hidden), Continue and Cancel. OK runs the check of the typed cells; the
// grid stays open while it refuses them. Up and Down move between cells.
#pragma once

#include <string>
#include <vector>

#include "app_screens.h"
#include "gw/dialog.h"
#include "gw/input_line.h"

namespace voradex {

class TDataDialog : public gw::TGwDialog {
 public:
  TDataDialog(int n, int N, const TextTable& texts, AppScreens::GridCheck accept);
  void handleEvent(fw::TEvent& event) override;

 private:
  bool Validate();

  int n_, N_;
  std::vector<gw::TGwInputLine*> cells_;  // row by row, 5 a row
  AppScreens::GridCheck accept_;
};

// Puts a text into an input line and takes it back, as the dialog records do.
void SetLineText(fw::TInputLine& line, const std::string& text);
std::string LineText(fw::TInputLine& line);
// A built dialog's common finish: centred, frame border 2, the help context.
void PrepareDialog(fw::TDialog& d, uint16_t helpCtx);

}  // namespace voradex
