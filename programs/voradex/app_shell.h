// The DOS-shell command on Linux: the user's shell ($SHELL, else /bin/sh)
// runs in the terminal the program was started from, with no arguments. It
// runs only when that terminal is there and the screen is a window of its
// own; otherwise the program says so in a message instead.
#pragma once

#include <string>
#include <string_view>

#include "message.h"

namespace voradex {

// A terminal on standard input and output, and a front end that is neither
// the headless one nor the terminal itself.
bool ShellTerminalAttached();
// The shell to run: $SHELL when it names an absolute path, else /bin/sh.
std::string ShellPath(const char* shellVariable);
// Runs `path` in the terminal and waits for it; its exit status, or -1 when
// it could not be started. Interrupts typed there go to the shell only.
int RunShell(const std::string& path);
// The line written to the terminal before the shell starts (UTF-8).
std::string_view ShellGreeting();
// The message shown in place of the shell.
Message ShellUnavailable();

}  // namespace voradex
