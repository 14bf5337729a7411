// The handler's texts and its question.
#include "critical_error.h"

#include <cstdio>

#include "keyboard.h"
#include "program_state.h"
#include "screen_window.h"

namespace assignment {

// Turns a numeric disk error code into a question, shows it in the error window and reads keys
// until the user picks retry or abort. The program state keeps the last code and the last aborted
// code between calls, so one answer can settle the next error.
const char* critical_error_text(int code) {
  static const char* const kTexts[16] = {
      "write protect",        "unknown unit",       "drive not ready",
      "unknown command",      "data error (CRC)",   "bad request",
      "seek error",           "unknown media type", "sector not found",
      "printer out of paper", "write fault",        "read fault",
      "general failure",      "reserved",           "reserved",
      "invalid disk change"};
  return code >= 0 && code < 16 ? kTexts[code] : "general failure";
}

std::string critical_error_message(int code, char drive) {
  char buf[100];
  std::snprintf(buf, sizeof buf,
                "Error: %s on drive %c. A)bort, R)etry:", critical_error_text(code), drive);
  return buf;
}

CriticalAnswer critical_error_handler(int code, char drive) {
  ProgramState& s = state();
  s.last_error = code;
  // An abort of code 2 leaves last_abort at 2, so the next code 2 returns kAbort with no window.
  // Setting it to -1 makes the one after that ask again.
  if (code == 2 && s.last_abort == 2) {
    s.last_abort = -1;
    return CriticalAnswer::kAbort;
  }
  wlib::error_window_open(critical_error_message(code, drive));
  CriticalAnswer answer;
  for (;;) {
    int k = wait_key();
    if (k == 'r' || k == 'R' || k == wlib::key::kEnter) {
      answer = CriticalAnswer::kRetry;
      break;
    }
    if (k == 'a' || k == 'A' || k == wlib::key::kEsc) {
      answer = CriticalAnswer::kAbort;
      s.last_abort = code;
      break;
    }
  }
  wlib::error_window_close();
  return answer;
}

}  // namespace assignment
