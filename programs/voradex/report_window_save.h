// Alt+S of a report window: the report-save dialog comes back until the
// report is written (created or appended) or the dialog is cancelled.
#pragma once

#include <string>
#include <vector>

#include "app_screens.h"

namespace voradex {

void RunReportSave(AppScreens& screens, const std::vector<std::string>& lines);

}  // namespace voradex
