// Files written through the machine's replacing save, and the printer sink.
#include "text_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "critical_error.h"
#include "pc/host_files.h"
#include "program_state.h"
#include "screen_window.h"

namespace assignment {

namespace {

// Carries the program's text to disk and to the printer sink, and puts failures to the user. Whole
// files go through the machine's save, printer blocks are appended to the sink, and both writers
// loop: a failed write goes to the critical-error handler, and any answer but Abort starts the
// write over.
bool write_all(std::FILE* f, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
}

std::string base_name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string dos_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  // Input must use bare "\n": a "\r\n" already present would become "\r\r\n".
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void show_open_failure(const std::string& name) {
  wlib::error_window_open("Unable to open file " + name + ".");
  wait_key();
  wlib::error_window_close();
}

bool can_create(const std::string& path) {
  // Only permissions are queried and nothing is created. A read-only target fails, a writable one
  // passes, and otherwise the directory must allow new entries.
  std::string target = pc::files::resolve(path);
  if (pc::files::is_read_only(target)) return false;
  if (::access(target.c_str(), W_OK) == 0) return true;
  std::string dir = std::filesystem::path(target).parent_path().string();
  // A bare file name has an empty parent path, which means the current directory.
  return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

bool write_file(const std::string& path, std::string_view bytes) {
  for (;;) {
    switch (pc::files::save_file(path, bytes)) {
      case pc::files::SaveStatus::Ok:
        return true;
      case pc::files::SaveStatus::ReadOnly:
      case pc::files::SaveStatus::CannotCreate:
        show_open_failure(base_name(path));
        return false;
      case pc::files::SaveStatus::WriteFailed:
        break;
    }
    if (critical_error_handler(10, 'C') == CriticalAnswer::kAbort) return false;
  }
}

std::string printer_path() {
  const char* p = std::getenv("PC_PRINTER");
  return p && *p ? p : "prn.txt";
}

bool printer_ready() {
  std::FILE* f = std::fopen(printer_path().c_str(), "ab");
  if (!f) {
    show_open_failure("prn");
    return false;
  }
  std::fclose(f);
  return true;
}

bool write_printer(std::string_view bytes) {
  for (;;) {
    std::FILE* f = std::fopen(printer_path().c_str(), "ab");
    bool ok = f && write_all(f, bytes);
    // fclose comes first in the condition so that it runs even after a failed write.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) return true;
    if (critical_error_handler(9, 'C') == CriticalAnswer::kAbort) return false;
  }
}

}  // namespace assignment
