// Task distribution by random search: 10000 random distributions of N tasks
// over M nodes, each task sent to one node drawn uniformly; the first
// strictly cheapest feasible one is kept. Every real is a 6-byte real.
#pragma once

#include <array>

#include "rtl/random.h"
#include "rtl/real48.h"

namespace taskplace {

inline constexpr int kMax = 10;
inline constexpr int kTrials = 10000;

using rtl::Real48;
using Matrix = std::array<std::array<Real48, kMax>, kMax>;  // [task][node], 0-based
using Vector = std::array<Real48, kMax>;

struct Task {
  int variant = 1;   // 1, 2 or 3; any other runs nothing
  int N = 0, M = 0;  // tasks, nodes: 1..10
  Matrix A{};        // objective coefficients
  Vector b{};        // variant 1: node limits
  Matrix Bcoef{};    // variants 2, 3: total-cost coefficients
  Real48 Btotal;     //   and the total limit
  Matrix Ccoef{};    // variant 3: node-cost coefficients
  Vector Climit{};   //   and the node limits
};

struct Result {
  bool found = false;
  std::array<int, kMax> node{};  // 1-based node of each task
  Real48 F = 1.0e30;
};

// The node (1-based) whose interval (lo, hi] holds r, the boundaries summed
// step by step; the last node takes everything above its lower boundary.
int pick_node(Real48 r, int M, Real48 step);

// Runs the variant's random search with the generator as it stands.
Result solve(const Task& t, rtl::Random& rng);

}  // namespace taskplace
