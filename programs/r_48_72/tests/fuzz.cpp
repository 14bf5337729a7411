// Fuzz target: the viewer's reading of a results file of any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "results_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto slots = smo::read_slots({reinterpret_cast<const char*>(data), size});
  if (slots.size() > smo::kMaxSlots) __builtin_trap();
  for (const auto& s : slots)
    if (s.size() >= smo::kSlotChars) __builtin_trap();
  return 0;
}
