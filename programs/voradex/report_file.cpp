// Report files (see report_file.h).
#include "report_file.h"

#include "pc/host_files.h"

namespace voradex {

// Turns report lines into CR LF terminated bytes and writes them out, in append mode behind the
// bytes the file already holds.
std::string ReportFileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::optional<Message> SaveReport(const std::string& path, const std::vector<std::string>& lines,
                                  ReportSaveMode mode) {
  std::string bytes;
  // Appending reads the whole old file first, so a failed read returns the message before anything
  // is written.
  if (mode == ReportSaveMode::Append &&
      pc::files::read_file(path, bytes) != pc::files::ReadStatus::Ok)
    return messages::ReportOpenError();
  bytes += ReportFileText(lines);
  if (pc::files::save_file(path, bytes) != pc::files::SaveStatus::Ok)
    return messages::ReportOpenError();
  return std::nullopt;
}

}  // namespace voradex
