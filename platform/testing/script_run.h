// Runs a program's entry in-process under the headless front end with a
// script, and hands the screens, status, messages and tones back to a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/program.h"
#include "pc/snapshot.h"
#include "pc/speaker.h"

namespace testing_support {

struct RunOptions {
  int64_t start_time = pc::kDefaultVirtualStart;
  std::string snapshot_dir;  // also write snapshot files here when set
};

struct RunResult {
  int status = -1;
  std::vector<pc::Snapshot> snapshots;
  std::string err;                     // what the front end wrote to stderr
  std::vector<pc::ToneChange> tones;
  std::string script_error;            // set when the script did not parse

  // The snapshot of that name; an empty one when absent.
  const pc::Snapshot& snap(std::string_view name) const;
  // Row `row` (0-based) of a snapshot's text, UTF-8.
  std::string row(std::string_view name, int row) const;
};

RunResult run_script(const char* program, pc::ProgramEntry entry, std::string_view script,
                     const RunOptions& opts = {});

}  // namespace testing_support
