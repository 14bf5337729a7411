// Writing a report's lines to a text file: each line's CP866 bytes followed
// by CR LF, either as a new file (an existing one is replaced) or appended
// to an existing file. Both go through a temporary renamed over the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "message.h"

namespace voradex {

enum class ReportSaveMode { Create, Append };

std::string ReportFileText(const std::vector<std::string>& lines);
// The report-save dialog's file writing: nothing, or the message to show
// before the dialog comes back (a missing file to append to, a file that
// cannot be written).
std::optional<Message> SaveReport(const std::string& path, const std::vector<std::string>& lines,
                                  ReportSaveMode mode);

}  // namespace voradex
