// TProgressDialog: the dialog shown while a model file is read or written,
// a percentage gauge under the text of the current step. It lies on the
// desktop without a modal run of its own.
#pragma once

#include <string_view>

#include "app_screens.h"
#include "gw/dialog.h"

namespace gw {
class TGwPercentGauge;
}

namespace voradex {

class TProgressDialog : public gw::TGwDialog {
 public:
  TProgressDialog(std::string_view title, int aMin, int aMax, int lines);

  void Advance(int delta);
  void SetStep(std::string_view text);
  // Takes the dialog off the desktop and its controls out of it.
  void Done();

  gw::TGwPercentGauge* gauge = nullptr;
  gw::TGwStaticText* step = nullptr;

 private:
  int lines_;
};

// The progress of the model file commands on a TProgressDialog, which goes
// with it.
class GwProgress : public ProgressView {
 public:
  GwProgress(std::string_view title, int aMin, int aMax, int lines);
  ~GwProgress() override;
  GwProgress(const GwProgress&) = delete;
  GwProgress& operator=(const GwProgress&) = delete;
  void SetStep(std::string_view text) override { dialog_->SetStep(text); }
  void Advance(int delta) override { dialog_->Advance(delta); }

 private:
  TProgressDialog* dialog_;
};

}  // namespace voradex
