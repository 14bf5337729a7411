// Weights and the Kemeny-Snell ranking (see kemeny.h).
#include "kemeny.h"

#include <utility>

namespace tavrimon {

// Turns pairwise criterion comparisons into weights, the weights and ranks into a loss matrix, and
// that matrix into a ranking. Each function takes the result of the one before it and keeps no
// state of its own.
Vector criterion_weights(const Matrix& K_l, int k_k) {
  Vector w{};
  float s = 0;
  for (int i = 0; i < k_k; ++i)
    for (int j = 0; j < k_k; ++j)
      if (j != i) {
        w[i] += K_l[i][j] + 1;
        s += K_l[i][j] + 1;
      }
  // One criterion has no pairs, so the sum is 0 and its weight stays 0.
  if (s != 0)
    for (int i = 0; i < k_k; ++i) w[i] /= s;
  return w;
}

Matrix loss_matrix(const Task& t, const Vector& W_k) {
  Matrix A_p{};
  for (int i = 0; i < t.k_a; ++i)
    for (int j = 0; j < t.k_a; ++j) {
      if (i == j) continue;
      for (int p = 0; p < t.k_k; ++p) {
        // A larger rank number is worse. With weight 0.5 and ranks 1 and 2, A_p[0][1] gains 0 and
        // A_p[1][0] gains 1.
        int a = t.A_l[p][i], b = t.A_l[p][j];
        if (a == b)
          A_p[i][j] += W_k[p];
        else if (a > b)
          A_p[i][j] += 2 * W_k[p];
      }
    }
  return A_p;
}

Ranking rank_alternatives(const Matrix& A_p, int k_a) {
  Ranking r;
  std::vector<bool> placed(k_a, false);
  for (int k = 0; k < k_a; ++k) {
    std::vector<float> sum(k_a, -1.0f);
    for (int l = 0; l < k_a; ++l) {
      if (placed[l]) continue;
      sum[l] = 0;
      for (int m = 0; m < k_a; ++m)
        if (!placed[m]) sum[l] += A_p[l][m];
    }
    float min = 1000.0f;
    int pick = -1;
    for (int l = 0; l < k_a; ++l)
      if (!placed[l] && sum[l] < min) {
        min = sum[l];
        pick = l;
      }
    for (int l = 0; pick < 0 && l < k_a; ++l)  // losses of 1000 or more
      if (!placed[l]) pick = l;
    placed[pick] = true;
    r.preliminary.push_back(pick + 1);
    r.sums.push_back(std::move(sum));
  }
  r.final_order = r.preliminary;
  auto& P = r.final_order;
  // Going upward lets one alternative climb several places, while equal losses keep their order.
  for (int n = k_a - 1; n >= 1; --n) {
    int c = P[n], up = P[n - 1];
    if (A_p[c - 1][up - 1] < A_p[up - 1][c - 1]) std::swap(P[n], P[n - 1]);
  }
  return r;
}

}  // namespace tavrimon
