// The task file (*.dqr): the sense, the dimension and the costs as text with
// no line ends. The reader is strict: a file it refuses changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "task.h"

namespace assignment {

std::string data_file_format(const Task& task);
// The task, or nothing when any field is missing, malformed or out of range
// (sense other than -1 or 1, N outside 1..10, a cost that is not a finite
// decimal number that fits the grid's five places, anything after the costs).
std::optional<Task> data_file_parse(std::string_view text);

}  // namespace assignment
