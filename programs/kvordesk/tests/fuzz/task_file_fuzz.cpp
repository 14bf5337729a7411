// Fuzz target: any bytes as a task file. A file that loads must be written
// back byte for byte; one that does not must leave the task as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../../task_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kvordesk::clearAll();
  std::string before = kvordesk::taskFileBytes();
  if (kvordesk::loadTaskBytes(bytes)) {
    if (kvordesk::taskFileBytes() != bytes) std::abort();
  } else if (kvordesk::taskFileBytes() != before || kvordesk::flTask != 0) {
    std::abort();
  }
  return 0;
}
