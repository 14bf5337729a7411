// Solving on screen: the matrix window with its marks and the message
// window after every iteration, the trace file, and the report blocks.
#pragma once

#include <string>

namespace assignment {

inline constexpr const char* kTraceName = "vpq.rep";

// Runs the solver on the current task, showing every state and waiting for a
// key; appends each state's block to `report` when given. Writes the trace
// file; when it cannot be written the message is shown and the solve goes on.
void solve_assignment(const char* trace_name, std::string* report);

}  // namespace assignment
