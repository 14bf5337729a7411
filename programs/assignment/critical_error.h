// The critical-error handler: a failed disk operation is reported as
// "Error: ... on drive X. A)bort, R)etry:" and the user answers.
#pragma once

#include <string>

namespace assignment {

enum class CriticalAnswer { kRetry, kAbort };

// Error codes 0..15 as the handler names them.
const char* critical_error_text(int code);
std::string critical_error_message(int code, char drive);
// Shows the message in the error window and waits for R/Enter (Retry) or
// A/Esc (Abort). A "drive not ready" right after an Abort of the same code is
// aborted at once without a message.
CriticalAnswer critical_error_handler(int code, char drive);

}  // namespace assignment
