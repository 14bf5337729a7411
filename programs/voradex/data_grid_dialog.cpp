// The data grid dialog.
#include "data_grid_dialog.h"

#include <vector>

#include "data_grid.h"
#include "framework/constants.h"
#include "gw/frame.h"
#include "menus.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Builds the grid dialog from the pixel layout and ties its cells to the caller's check. The
// constructor fills the lines row by row, and Validate reads them back by the same order when OK
// arrives through handleEvent. SetLineText and LineText pass text through a zeroed buffer one byte
// larger than the line's data, cutting text that is too long.
void SetLineText(fw::TInputLine& line, const std::string& text) {
  std::vector<char> rec(line.dataSize() + 1, 0);
  text.copy(rec.data(), std::min(text.size(), rec.size() - 1));
  line.setData(rec.data());
}

std::string LineText(fw::TInputLine& line) {
  // The spare byte keeps the text terminated even when the line fills its whole data size.
  std::vector<char> rec(line.dataSize() + 1, 0);
  line.getData(rec.data());
  return std::string(rec.data());
}

void PrepareDialog(fw::TDialog& d, uint16_t helpCtx) {
  d.options |= fw::ofCentered;
  if (auto* frame = dynamic_cast<gw::TGwFrame*>(d.frame)) frame->borderWidth = 2;
  d.helpCtx = helpCtx;
}

TDataDialog::TDataDialog(int n, int N, const TextTable& texts, AppScreens::GridCheck accept)
    : gw::TGwDialog(DataGrid(n, N).Bounds, "Статистические данные модели"_cp),
      n_(n),
      N_(N),
      accept_(std::move(accept)) {
  PrepareDialog(*this, hcDataDialog);
  DataGridLayout g = DataGrid(n, N);
  for (const auto& l : g.Labels)
    if (auto* label = gw::TGwLabel::create(l.Bounds, l.Text, nullptr)) insert(label);
  for (const auto& c : g.Cells) {
    auto* line = new gw::TGwInputLine(c.Bounds, kGridCellLength);
    line->options |= fw::ofFramed;
    insert(line);
    // Hidden lines are still filled and stored: Validate's index counts kGridColumns cells in each
    // row.
    if (c.Hidden) line->hide();
    SetLineText(*line, texts[c.Row - 1][c.Column - 1]);
    cells_.push_back(line);
  }
  insert(new gw::TGwButton(g.Continue, "~П~родолжить"_cp, fw::cmOK, fw::bfDefault));
  insert(new gw::TGwButton(g.Cancel, "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
  if (!cells_.empty()) cells_.front()->select();
}

bool TDataDialog::Validate() {
  TextTable grid;
  // Reads the model's columns only: with n_ = 2, the second row takes cells 5..7 and skips 8 and
  // 9.
  for (int j = 0; j < N_; ++j)
    for (int i = 0; i <= n_; ++i) grid[j][i] = LineText(*cells_[j * kGridColumns + i]);
  // The grid is out of sight while accept_ runs and comes back whatever the answer.
  hide();
  bool ok = accept_(grid);
  show();
  return ok;
}

void TDataDialog::handleEvent(fw::TEvent& event) {
  // The check runs before the base class sees the command; a refusal turns cmOK into 0, so the
  // dialog stays open.
  if (event.what == fw::evCommand && event.message.command == fw::cmOK && !Validate())
    event.message.command = 0;
  if (event.what == fw::evKeyDown) {
    if (event.keyDown.keyCode == fw::kbDown) focusNext(false);
    if (event.keyDown.keyCode == fw::kbUp) focusNext(true);
  }
  gw::TGwDialog::handleEvent(event);
}

}  // namespace voradex
