// The headless front end: plays a script of keys and mouse actions into the
// machine on a virtual clock and takes snapshots when the program waits.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/frontend.h"
#include "pc/script.h"
#include "pc/snapshot.h"

namespace pc {

class HeadlessFrontEnd : public FrontEnd {
 public:
  // Snapshots go to `snapshot_dir` when it is not empty, and are kept in memory.
  HeadlessFrontEnd(Script script, std::string snapshot_dir, std::ostream& err);

  void wait_input(Machine& m, int timeout_ms) override;
  void poll_input(Machine& m) override;
  void delay(Machine& m, int ms) override;
  void finish(Machine& m, int status) override;

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  bool script_done() const { return next_ >= script_.tokens.size(); }

  // Virtual time a program may keep polling after the script is used up
  // before the run is ended as if it had blocked.
  static constexpr uint64_t kPollGraceMs = 5000;

 private:
  enum class Head { Delivered, Blocked, Empty };
  Head feed(Machine& m, bool at_poll, int timeout_ms);
  void snap(Machine& m, const std::string& name);
  [[noreturn]] void script_ended(Machine& m);
  void deliver_mouse(Machine& m, const ScriptMouse& a);

  Script script_;
  size_t next_ = 0;
  std::string dir_;
  std::ostream& err_;
  std::vector<Snapshot> snapshots_;
  bool in_wait_ = false;         // a wait token is counting down
  uint64_t wait_until_ = 0;
  uint64_t last_poll_ms_ = UINT64_MAX;
  uint64_t exhausted_at_ = UINT64_MAX;
};

}  // namespace pc
