// In-process scripted runs.
#include "testing/script_run.h"

#include <sstream>

#include "pc/headless.h"

namespace testing_support {

// Parses a script, runs a program entry against it on a fresh machine with a virtual clock, and
// copies the screens, messages and tones into a RunResult that outlives the machine. snap and row
// then look up the captured text by snapshot name.
const pc::Snapshot& RunResult::snap(std::string_view name) const {
  // Static, so the returned reference stays valid when no name matches.
  static const pc::Snapshot empty;
  for (const auto& s : snapshots)
    if (s.name == name) return s;
  return empty;
}

std::string RunResult::row(std::string_view name, int r) const {
  std::istringstream in(snap(name).text);
  std::string line;
  for (int i = 0; i <= r && std::getline(in, line); ++i)
    if (i == r) return line;
  return "";
}

RunResult run_script(const char* program, pc::ProgramEntry entry, std::string_view script,
                     const RunOptions& opts) {
  RunResult r;
  auto parsed = pc::parse_script(script);
  if (auto* e = std::get_if<pc::ScriptError>(&parsed)) {
    r.script_error = std::to_string(e->line) + ":" + std::to_string(e->column) + ": " + e->message;
    // A script that does not parse ends here with status 2; the program is not started.
    r.status = 2;
    return r;
  }
  std::ostringstream err;
  pc::Machine m(program);
  m.clock.make_virtual(opts.start_time);
  pc::HeadlessFrontEnd fe(std::get<pc::Script>(std::move(parsed)), opts.snapshot_dir, err);
  r.status = pc::run_on(m, fe, entry);
  r.snapshots = fe.snapshots();
  r.err = err.str();
  r.tones = m.speaker.log;
  return r;
}

}  // namespace testing_support
