// Mack's method for the square assignment problem: marks at row minima, then
// one iteration per column with two or more marks, growing a set of columns
// by the smallest increase and moving marks along the chain. Free of screen
// code: every state to be shown is handed to a callback, and the trace the
// demonstration program replays is built as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "task.h"

namespace assignment {

struct SolverState {
  int iteration;                   // iterations done so far
  bool final;                      // no column holds two marks any more
  const Matrix& work;              // the working matrix (show the source costs when final)
  const std::vector<int>& assign;  // the column of each row's mark
  float total;                     // sum of the source costs of the marked cells
};

struct SolveResult {
  std::string trace;  // the trace file's text, line feeds as "\n"
  std::vector<int> assign;
  float total = 0;
  int iterations = 0;
};

using ShowState = std::function<void(const SolverState&)>;

SolveResult solve_mack(const Task& task, const ShowState& show = nullptr);

}  // namespace assignment
