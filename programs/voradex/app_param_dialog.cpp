// The value dialog.
#include "app_param_dialog.h"

#include "app_param_layout.h"
#include "data_grid_dialog.h"
#include "framework/constants.h"
#include "menus.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Builds the value dialog from the rectangles of ParamDialogLayout and keeps it open until its
// values are accepted or it is cancelled. The input lines are kept in lines_ in the order of the
// given texts, and the check receives the typed texts in that same order. When the check refuses,
// OK is changed to command 0 before the base class sees it, so the dialog does not close.
TParamDialog::TParamDialog(bool forX, int count, std::string_view title,
                           std::span<const std::string> texts, AppScreens::ParamCheck accept)
    : gw::TGwDialog(ParamDialogLayout(forX, count).Bounds, title),
      ForX(forX),
      Count(forX ? count : 1),
      accept_(std::move(accept)) {
  PrepareDialog(*this, hcParamDialog);
  ParamLayout p = ParamDialogLayout(forX, count);
  for (const auto& l : p.Labels)
    if (auto* label = gw::TGwLabel::create(l.Bounds, l.Text, nullptr)) insert(label);
  for (size_t i = 0; i < p.Lines.size(); ++i) {
    auto* line = new gw::TGwInputLine(p.Lines[i], 9);
    line->options |= fw::ofFramed;
    insert(line);
    if (i < texts.size()) SetLineText(*line, texts[i]);
    lines_.push_back(line);
  }
  insert(new gw::TGwButton(p.Compute, "~Р~асчет"_cp, fw::cmOK, fw::bfDefault));
  insert(new gw::TGwButton(p.Cancel, "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
  if (!lines_.empty()) lines_.front()->select();
}

void TParamDialog::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evCommand && event.message.command == fw::cmOK) {
    std::vector<std::string> texts;
    for (auto* line : lines_) texts.push_back(LineText(*line));
    // The check may put up a message of its own, so the dialog is out of sight until it returns.
    hide();
    bool ok = accept_(texts);
    show();
    if (!ok) event.message.command = 0;
  }
  gw::TGwDialog::handleEvent(event);
}

}  // namespace voradex
