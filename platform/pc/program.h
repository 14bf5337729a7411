// Starting a program: options, the front end, the machine, and the way out.
//
//   PROGRAM [--frontend=terminal|window|headless] [--script=FILE]
//           [--snapshots=DIR] [--time=YYYY-MM-DDTHH:MM:SS] [--help]
//
// PC_FRONTEND in the environment chooses the front end when no option does.
// The default is the terminal for text-mode programs and the window for
// graphics programs; a text program that also draws graphics takes the window
// when a display is there and the terminal otherwise.
#pragma once

#include <string>

#include "pc/frontend.h"
#include "pc/machine.h"

namespace pc {

struct ProgramInfo {
  const char* name;
  bool graphics = false;           // runs in graphics: the window by default
  bool window_if_display = false;  // text program that draws graphics now and then
};

using ProgramEntry = int (*)();

int run_program(const ProgramInfo& info, ProgramEntry entry, int argc, char** argv);

// Runs `entry` on machine `m` with front end `fe`, handling the ways out;
// returns the exit status. Used by run_program and by in-process tests.
int run_on(Machine& m, FrontEnd& fe, ProgramEntry entry);

// The headless clock's default start: 2000-01-01 12:00:00.
inline constexpr int64_t kDefaultVirtualStart = 946728000;
// Parses YYYY-MM-DDTHH:MM:SS into Unix seconds; false when malformed.
bool parse_start_time(const std::string& s, int64_t& out);

}  // namespace pc
