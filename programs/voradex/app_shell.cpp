// Running the user's shell from the DOS-shell command.
#include "app_shell.h"

#include "gw/dos_exec.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Picks the shell's path and hands it to the gw layer with an empty argument string.
bool ShellTerminalAttached() { return gw::OutsideProgramsRun(); }

std::string ShellPath(const char* shellVariable) {
  // Null, empty and relative values all end at /bin/sh; the null test must stand before the index.
  if (shellVariable && shellVariable[0] == '/') return shellVariable;
  return "/bin/sh";
}

int RunShell(const std::string& path) { return gw::Exec(path, ""); }

std::string_view ShellGreeting() { return "Введите exit для возврата в программу.\n"; }

Message ShellUnavailable() {
  return Message::Of(kInformation,
                     {"Сеанс MS-DOS недоступен:"_cp, "программа запущена без"_cp, "терминала."_cp});
}

}  // namespace voradex
