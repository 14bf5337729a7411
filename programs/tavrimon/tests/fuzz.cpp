// Fuzz target of the data-file reader: any bytes are refused or read into a
// task that writes back to a file reading the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool fernat : {false, true}) {
    auto got = tavrimon::decode_task(bytes, tavrimon::Task{}, fernat);
    if (!got) continue;
    auto parts = tavrimon::encode_task(got->task, got->method);
    std::string again = parts[0] + parts[1] + parts[2];
    auto back = tavrimon::decode_task(again, tavrimon::Task{}, fernat);
    if (!back) std::abort();
    auto parts2 = tavrimon::encode_task(back->task, back->method);
    if (parts2[0] + parts2[1] + parts2[2] != again) std::abort();
  }
  return 0;
}
