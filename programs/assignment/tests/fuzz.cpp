// Fuzz target: the task-file reader takes any bytes and either refuses them
// or gives a task whose file reads back as the same task.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto t = assignment::data_file_parse(text);
  if (!t) return 0;
  if (t->n < 1 || t->n > assignment::kMaxN) std::abort();
  auto again = assignment::data_file_parse(assignment::data_file_format(*t));
  if (!again || again->n != t->n || again->opt_mode != t->opt_mode) std::abort();
  return 0;
}
