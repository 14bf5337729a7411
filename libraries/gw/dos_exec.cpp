// Running an outside program in the starting terminal.
#include "gw/dos_exec.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <vector>

#include "pc/headless.h"
#include "pc/machine.h"

namespace gw {

// Runs a program in a child process and waits for its exit status. OutsideProgramsRun tells
// beforehand whether that is possible; Exec does not ask it itself.
bool OutsideProgramsRun() {
  pc::Machine* m = pc::current_machine();
  pc::FrontEnd* fe = m ? m->front_end() : nullptr;
  if (!fe || !fe->shows_graphics() || dynamic_cast<pc::HeadlessFrontEnd*>(fe)) return false;
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

int Exec(const std::string& path, const std::string& cmdLine) {
  if (path.empty()) return 127;
  std::vector<std::string> words{path};
  std::istringstream in(cmdLine);
  for (std::string w; in >> w;) words.push_back(w);
  // argv points into the strings of words, so words must not change from here on.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // As system(3) does: the program ignores the terminal's interrupts while
  // the child has them.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Ignored before the fork, so that an interrupt cannot end the parent between the two.
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  int status = -1;
  pid_t child = fork();
  if (child == 0) {
    // An ignored signal stays ignored across execv, so the child has to restore the old handling
    // first.
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails; _exit leaves the copied output buffers and exit handlers of
    // the parent alone.
    _exit(127);
  }
  if (child > 0) {
    int ws = 0;
    while (waitpid(child, &ws, 0) < 0 && errno == EINTR) {
    }
    status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return status;
}

}  // namespace gw
