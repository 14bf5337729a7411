// Program start-up: option parsing, front-end choice, and the ways out.
#include "pc/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "pc/headless.h"
#include "pc/script.h"
#include "pc/terminal.h"
#include "pc/window.h"

namespace pc {
namespace {

// Turns the command line into a front end and a machine, then runs the program's entry on them.
// run_program settles the options, builds the front end and hands both to run_on, which sets the
// current machine, runs the entry and lets the front end finish. Bad arguments, scripts or times
// end with status 2, and a front end that cannot be made or an escaping std::exception with 1.
// Otherwise the status is the program's own.
void usage(const ProgramInfo& info, std::FILE* to) {
  std::fprintf(to,
               "usage: %s [--frontend=terminal|window|headless] [--script=FILE]\n"
               "       [--snapshots=DIR] [--time=YYYY-MM-DDTHH:MM:SS]\n"
               "The program takes no arguments of its own. PC_FRONTEND sets the front end.\n"
               "Headless runs play FILE's keys and write snapshots into DIR.\n",
               info.name);
}

// Writes value only on a match. A bare "--script=" matches with an empty value, which run_program
// treats like an option not given.
bool starts(const char* arg, const char* prefix, std::string& value) {
  size_t n = std::strlen(prefix);
  if (std::strncmp(arg, prefix, n) != 0) return false;
  value = arg + n;
  return true;
}

}  // namespace

bool parse_start_time(const std::string& s, int64_t& out) {
  int y, mo, d, h, mi, se;
  char tail;
  // The trailing %c catches leftover text: a full match converts six fields, while a "Z" after the
  // seconds makes it seven and is refused.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6)
    return false;
  if (y < 1980 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59)
    return false;
  // Days from civil (proleptic Gregorian).
  int yy = y - (mo <= 2);
  // Years run from March here, so the leap day comes last and January and February belong to the
  // year before.
  int era = yy / 400;
  int yoe = yy - era * 400;
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: April
  // gives 155 / 5 = 31, May 308 / 5 = 61.
  int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // For 2000-01-01, era is 4 and doe 146037, so days is 584388 + 146037 - 719468 = 10957; noon
  // that day is kDefaultVirtualStart.
  int64_t days = int64_t(era) * 146097 + doe - 719468;
  out = days * 86400 + h * 3600 + mi * 60 + se;
  return true;
}

// A plain return and a thrown ProgramExit both end in finish() with a status. Other exceptions
// pass through to the caller, and finish() is not called for them.
int run_on(Machine& m, FrontEnd& fe, ProgramEntry entry) {
  set_machine(&m);
  m.set_front_end(&fe);
  int status = 0;
  try {
    status = entry();
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  // finish() may throw ProgramExit too; it is swallowed here so the status from the entry stands.
  try {
    fe.finish(m, status);
  } catch (const ProgramExit&) {
  }
  set_machine(nullptr);
  return status;
}

int run_program(const ProgramInfo& info, ProgramEntry entry, int argc, char** argv) {
  std::string frontend, script_path, snapshots, time_text;
  // Read before the options, so that --frontend overwrites it.
  if (const char* env = std::getenv("PC_FRONTEND")) frontend = env;
  for (int i = 1; i < argc; ++i) {
    std::string v;
    if (starts(argv[i], "--frontend=", v))
      frontend = v;
    else if (starts(argv[i], "--script=", v))
      script_path = v;
    else if (starts(argv[i], "--snapshots=", v)) {
      // Where the run started: a program may change its directory.
      std::error_code ec;
      snapshots = v.empty() ? v : std::filesystem::absolute(v, ec).string();
      // When the path cannot be made absolute, it is kept as typed.
      if (ec) snapshots = v;
    } else if (starts(argv[i], "--time=", v))
      time_text = v;
    else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      usage(info, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "%s: unknown argument: %s\n", info.name, argv[i]);
      usage(info, stderr);
      return 2;
    }
  }
  bool fallback_to_terminal = false;
  if (frontend.empty()) {
    // Only the headless front end reads a script, so giving one selects it.
    if (!script_path.empty()) {
      frontend = "headless";
    } else if (info.graphics) {
      frontend = "window";
    } else if (info.window_if_display &&
               (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))) {
      frontend = "window";
      // The window was only a guess from the environment here, so failing to open it is no error.
      // A window asked for by name or by info.graphics gets no such second try.
      fallback_to_terminal = true;
    } else {
      frontend = "terminal";
    }
  }
  if (frontend != "terminal" && frontend != "window" && frontend != "headless") {
    std::fprintf(stderr, "%s: unknown front end: %s\n", info.name, frontend.c_str());
    return 2;
  }

  // Declared before fe, so the front end is destroyed first, while the machine it was made with
  // still exists.
  Machine m(info.name);
  std::unique_ptr<FrontEnd> fe;
  std::string why;
  if (frontend == "headless") {
    if (script_path.empty()) {
      std::fprintf(stderr, "%s: the headless front end needs --script=FILE\n", info.name);
      return 2;
    }
    std::ifstream f(script_path, std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "%s: cannot read script %s\n", info.name, script_path.c_str());
      return 2;
    }
    std::stringstream buf;
    buf << f.rdbuf();
    auto parsed = parse_script(buf.str());
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
      std::fprintf(stderr, "%s:%d:%d: %s\n", script_path.c_str(), err->line, err->column,
                   err->message.c_str());
      return 2;
    }
    int64_t start = kDefaultVirtualStart;
    // start keeps its default when no time was given. The other front ends never look at
    // time_text.
    if (!time_text.empty() && !parse_start_time(time_text, start)) {
      std::fprintf(stderr, "%s: bad --time: %s\n", info.name, time_text.c_str());
      return 2;
    }
    m.clock.make_virtual(start);
    fe = std::make_unique<HeadlessFrontEnd>(std::get<Script>(std::move(parsed)), snapshots,
                                            std::cerr);
  } else if (frontend == "window") {
    fe = make_window_front_end(m, why);
    if (!fe && fallback_to_terminal) fe = make_terminal_front_end(m, why);
    if (!fe) {
      std::fprintf(stderr, "%s: this program needs a graphical display (%s)\n", info.name,
                   why.c_str());
      return 1;
    }
  } else {
    fe = make_terminal_front_end(m, why);
    if (!fe) {
      std::fprintf(stderr, "%s: %s\n", info.name, why.c_str());
      return 1;
    }
  }
  try {
    return run_on(m, *fe, entry);
  } catch (const std::exception& e) {
    fe.reset();  // restores the terminal before the message
    std::fprintf(stderr, "%s: %s\n", info.name, e.what());
    return 1;
  }
}

}  // namespace pc
