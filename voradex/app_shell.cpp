// Running the user's shell from the DOS-shell command.
#include "app_shell.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pc/cp866.h"
#include "pc/headless.h"
#include "pc/machine.h"

namespace voradex {

using namespace pc::literals;

// Checks that a shell can have the terminal, picks its path and runs it while the caller waits; a
// headless front end or redirected input or output rules it out.
bool ShellTerminalAttached() {
  pc::FrontEnd* fe = pc::machine().front_end();
  if (!fe || !fe->shows_graphics() || dynamic_cast<pc::HeadlessFrontEnd*>(fe)) return false;
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

std::string ShellPath(const char* shellVariable) {
  // Only an absolute path is taken, as execl does not search PATH: "/bin/bash" is kept, null or
  // "bash" gives /bin/sh.
  if (shellVariable && shellVariable[0] == '/') return shellVariable;
  return "/bin/sh";
}

int RunShell(const std::string& path) {
  // As system(3) does: the program ignores the terminal's interrupts while
  // the shell has them.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  int status = -1;
  pid_t child = fork();
  if (child == 0) {
    // Ignored signals stay ignored across exec, so the child must restore the saved handling
    // first.
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  if (child > 0) {
    int ws = 0;
    while (waitpid(child, &ws, 0) < 0 && errno == EINTR) {
    }
    // A shell killed by a signal gives -1, as a failed fork does.
    status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return status;
}

std::string_view ShellGreeting() { return "Введите exit для возврата в программу.\n"; }

Message ShellUnavailable() {
  return Message::Of(kInformation,
                     {"Сеанс MS-DOS недоступен:"_cp, "программа запущена без"_cp, "терминала."_cp});
}

}  // namespace voradex
