// Running an outside program, as the DOS shell command does: it runs in the
// terminal the program was started from, while the program's screen is a
// window of its own. Under the headless front end, in the terminal front end
// (whose screen the program itself is) or without a terminal, none can run.
#pragma once

#include <string>

namespace gw {

bool OutsideProgramsRun();
// Runs `path` with the blank-separated words of `cmdLine` as its arguments
// and waits for it, without a shell between; the terminal's interrupts go to
// it alone. Its exit status: 127 when it could not be started, -1 when it
// did not end normally or no process could be made.
int Exec(const std::string& path, const std::string& cmdLine);

}  // namespace gw
