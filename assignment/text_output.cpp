// Files written whole with a rename, and the printer sink.
#include "text_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "critical_error.h"
#include "program_state.h"
#include "screen_window.h"

namespace assignment {

namespace {

// Output is written whole or reported as failed: data files go to a ".tmp" beside the target and
// are renamed over it, printer output is appended to a host file. After a failed write both
// writers ask critical_error_handler and try again from the start unless it answers kAbort. The
// flush is checked because fwrite may have done no more than fill the buffer.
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
  for (char c : text) {
    // Input should have bare line feeds; a text already holding "\r\n" would come out as "\r\r\n".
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

// The trial uses the temporary name, so an existing file at path is not truncated.
bool can_create(const std::string& path) {
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  std::fclose(f);
  std::remove(tmp.c_str());
  return true;
}

bool write_file(const std::string& path, std::string_view bytes) {
  std::string tmp = path + ".tmp";
  for (;;) {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    // Failing to open ends the call with a message and no retry, unlike a failed write or rename.
    if (!f) {
      show_open_failure(base_name(path));
      return false;
    }
    bool ok = write_all(f, bytes);
    // fclose stands first so that the file is closed even when writing failed; its own failure
    // counts too.
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    if (critical_error_handler(10, 'C') == CriticalAnswer::kAbort) return false;
  }
}

std::string printer_path() {
  const char* p = std::getenv("PC_PRINTER");
  // An unset and an empty variable both select prn.txt in the current directory.
  return p && *p ? p : "prn.txt";
}

bool printer_ready() {
  // Append mode tests for write access without losing earlier output, and creates the file when it
  // is missing.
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
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) return true;
    if (critical_error_handler(9, 'C') == CriticalAnswer::kAbort) return false;
  }
}

}  // namespace assignment
