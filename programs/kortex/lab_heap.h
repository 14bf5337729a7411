// The program's heap as the laboratory sees it: a fixed budget from which
// tables and screen images are taken, a mark taken after the title and a
// release back to it on every restart, and the free figure of the
// initial-data screen. A request over the budget, or a block larger than
// one segment, raises OutOfLabMemory.
#pragma once

#include <cstddef>

namespace kortex {

class LabHeap {
 public:
  static constexpr size_t kDefaultBudget = 400 * 1024;
  static constexpr size_t kMaxBlock = 65535;

  void reset(size_t budget) {
    budget_ = budget;
    used_ = mark_ = 0;
  }
  void take(size_t bytes);
  void give_back(size_t bytes) { used_ = bytes > used_ ? 0 : used_ - bytes; }
  void mark() { mark_ = used_; }
  void release_to_mark() { used_ = mark_; }
  size_t free_bytes() const { return budget_ - used_; }

 private:
  size_t budget_ = kDefaultBudget;
  size_t used_ = 0;
  size_t mark_ = 0;
};

}  // namespace kortex
