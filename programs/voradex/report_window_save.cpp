// The report-save dialog loop.
#include "report_window_save.h"

#include "framework/constants.h"
#include "report_file.h"

namespace voradex {

// Repeats the save dialog until a write succeeds or it is cancelled; cmYes appends and cmOK
// creates.
void RunReportSave(AppScreens& screens, const std::vector<std::string>& lines) {
  // Declared outside the loop, so a refused name is still there when the dialog returns.
  std::string name;
  for (;;) {
    std::optional<uint16_t> result = screens.ExecReportSaveDialog(name);
    if (!result || *result == fw::cmCancel) return;
    if (*result != fw::cmOK && *result != fw::cmYes) continue;
    auto refused = SaveReport(
        name, lines, *result == fw::cmYes ? ReportSaveMode::Append : ReportSaveMode::Create);
    if (!refused) return;
    screens.ShowMessage(*refused);
  }
}

}  // namespace voradex
