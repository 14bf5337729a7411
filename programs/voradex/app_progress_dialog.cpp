// The progress dialog of the model file commands.
#include "app_progress_dialog.h"

#include "app_status_line.h"
#include "data_grid_dialog.h"
#include "framework/desktop.h"
#include "framework/program.h"
#include "gw/gauge.h"
#include "gw/view_services.h"
#include "menus.h"

namespace voradex {

// Shows a gauge and a replaceable step text on the desktop while the caller goes on working, with
// no modal loop. GwProgress owns the dialog: making it puts the dialog up, and destroying it calls
// Done before the dialog itself is destroyed.
TProgressDialog::TProgressDialog(std::string_view title, int aMin, int aMax, int lines)
    : gw::TGwDialog(fw::TRect(0, 0, 300, lines * 16 + 60), title), lines_(lines) {
  gw::ShowWaitCursor();
  PrepareDialog(*this, hcProgress);
  options |= fw::ofTopSelect;
  flags = fw::wfClose;
  // The gauge lies 5 pixels below the text: with one line the text ends at 41, the gauge runs from
  // 46 to 62 and the dialog is 76 high.
  gauge = new gw::TGwPercentGauge(fw::TRect(15, lines * 16 + 30, 285, lines * 16 + 46));
  gauge->options |= fw::ofFramed;
  gauge->setParams(aMin, aMin, aMax);
  insert(gauge);
  SetStep("");
  if (fw::TProgram::deskTop) fw::TProgram::deskTop->insert(this);
  FollowHelpContext();
}

void TProgressDialog::Advance(int delta) { gauge->setValue(gauge->value + delta); }

void TProgressDialog::SetStep(std::string_view text) {
  // Null on the first call, which the constructor makes.
  if (step) {
    remove(step);
    fw::destroy(step);
  }
  step = new gw::TGwStaticText(fw::TRect(15, 25, 285, lines_ * 16 + 25), text);
  insert(step);
}

void TProgressDialog::Done() {
  if (owner) owner->remove(this);
  auto drop = [this](auto*& v) {
    if (!v) return;
    remove(v);
    fw::destroy(v);
    // Cleared so that a second Done finds nothing to destroy.
    v = nullptr;
  };
  drop(gauge);
  drop(step);
  FollowHelpContext();
}

GwProgress::GwProgress(std::string_view title, int aMin, int aMax, int lines)
    : dialog_(new TProgressDialog(title, aMin, aMax, lines)) {}

GwProgress::~GwProgress() {
  dialog_->Done();
  fw::destroy(dialog_);
}

}  // namespace voradex
