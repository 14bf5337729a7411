// Report dumps (see report.h).
#include "text-window/report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/host_files.h"
#include "pc/machine.h"
#include "text-window/message.h"

namespace text_window {

using namespace pc::literals;

// Appends a rectangle of the text page to the report file that metod selects. sap_file collects
// the characters before it touches the file, and a failure to open or write ends in a message box
// that waits for a key.
std::string host_path(const std::string& cp866_name) { return pc::dos::HostFile(cp866_name); }

void sap_file(int str0, int str1, int col0, int col1) {
  if (ReportFlag == 0) return;
  std::string buf;
  const auto& page = pc::machine().text;
  for (int r = str0; r <= str1; ++r) {
    for (int c = col0; c <= col1; ++c) buf.push_back(static_cast<char>(page.get(c, r).ch));
    buf += "\r\n";
  }
  std::string path = host_path(FileReport[metod == 1 ? 1 : 0]);
  // A read-only report is closed to us, as it was on DOS, also for root.
  if (pc::files::is_read_only(path)) path.clear();
  int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  // Creation is tried only after a plain open has failed.
  if (fd < 0 && !path.empty()) fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    W_msg("Ошибка открытия файла отчета."_cp, 95);
    return;
  }
  bool ok = ::lseek(fd, 0, SEEK_END) >= 0;
  std::string_view rest = buf;
  while (ok && !rest.empty()) {
    // A write may take only part of the data, so the rest is offered again until nothing is left.
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // Closing can still report a failed write, so it counts towards the result.
  if (::close(fd) != 0) ok = false;
  if (!ok) W_msg("Ошибка при записи в файл отчета."_cp, 95);
}

}  // namespace text_window
