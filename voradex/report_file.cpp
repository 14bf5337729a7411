// Report files (see report_file.h).
#include "report_file.h"

#include "framework/file_io.h"

namespace voradex {

// Joins report lines into text with CR LF after each and saves it by replacing the whole file; a
// failure comes back as a message, success as nullopt.
std::string ReportFileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::optional<Message> SaveReport(const std::string& path, const std::vector<std::string>& lines,
                                  ReportSaveMode mode) {
  std::string bytes;
  // Appending rewrites old and new text together, so an unreadable file stops here before anything
  // is written.
  if (mode == ReportSaveMode::Append && !fw::readFile(path, bytes))
    return messages::ReportOpenError();
  bytes += ReportFileText(lines);
  if (path.empty() || fw::writeFileReplacing(path, bytes) != fw::SaveResult::Ok)
    return messages::ReportOpenError();
  return std::nullopt;
}

}  // namespace voradex
