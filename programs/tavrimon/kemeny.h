// Criterion weights and the Kemeny-Snell median ranking: the weighted loss
// matrix, the preliminary ranking by smallest remaining loss and the one
// upward pass of neighbour swaps.
#pragma once

#include <vector>

#include "task.h"

namespace tavrimon {

// W[i] = sum over j != i of (K_l[i][j] + 1), divided by the total when it is not 0.
Vector criterion_weights(const Matrix& K_l, int k_k);

// A_p[i][j]: the cost of placing alternative i before j.
Matrix loss_matrix(const Task& t, const Vector& W_k);

struct Ranking {
  // sums[k][l]: the remaining loss of alternative l in iteration k; < 0 once placed.
  std::vector<std::vector<float>> sums;
  std::vector<int> preliminary;  // 1-based alternative numbers, best first
  std::vector<int> final_order;
};

Ranking rank_alternatives(const Matrix& A_p, int k_a);

}  // namespace tavrimon
