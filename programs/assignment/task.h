// The task of the assignment program: the optimisation sense, the dimension
// and the cost matrix, with the flags that say what has been done with it.
#pragma once

#include <array>

namespace assignment {

inline constexpr int kMaxN = 10;
inline constexpr int kMinimise = -1, kMaximise = 1;

using Matrix = std::array<std::array<float, 15>, 15>;

struct Task {
  int opt_mode = kMinimise;
  int n = 0;
  Matrix cost{};
};

}  // namespace assignment
