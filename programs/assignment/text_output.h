// Where the program's text goes: files written whole (a temporary beside the
// file, then a rename) with DOS line ends, and the printer, a sink chosen by
// PC_PRINTER (a file or a pipe; default "prn.txt" in the current directory).
#pragma once

#include <string>
#include <string_view>

namespace assignment {

// "\n" to "\r\n", as a text-mode write does.
std::string dos_text(std::string_view text);

// Writes `bytes` to `path` through a temporary and a rename. Shows "Unable to
// open file NAME." when the file cannot be created, and asks Abort or Retry
// through the critical-error handler when writing fails. False when nothing
// was written.
bool write_file(const std::string& path, std::string_view bytes);
// True when a file can be created at `path` (tried and removed).
bool can_create(const std::string& path);

std::string printer_path();
bool printer_ready();  // the sink opens; otherwise the message, false
bool write_printer(std::string_view bytes);

// The message of an output failure: the error window until a key.
void show_open_failure(const std::string& name);

}  // namespace assignment
