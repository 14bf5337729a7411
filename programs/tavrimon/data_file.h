// The data file ("primer.txt"): the task as text, one value a line, CR LF.
// The reader checks every value and gives nothing for a file the program
// could not have written.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "task.h"

namespace tavrimon {

// The file's parts as written: method, counts, names and ranks or estimates;
// the comparisons; for ELECTRE the directions and types (else empty).
std::array<std::string, 3> encode_task(const Task& t, int method);

struct Loaded {
  int method;
  Task task;
};

// `base` supplies what the file does not hold (the other method's data).
// `fernat`: the earlier build knows no yes/no criteria.
std::optional<Loaded> decode_task(std::string_view bytes, const Task& base, bool fernat);

// "%.3g" in the C locale.
std::string format_g3(float v);

}  // namespace tavrimon
