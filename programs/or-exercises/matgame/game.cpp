// Fictitious play (see game.h).
#include "game.h"

#include <algorithm>

namespace matgame {

int ArgMax(const int32_t* v, int count) {
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (v[i] > v[best]) best = i;
  return best;
}

int ArgMin(const int32_t* v, int count) {
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (v[i] < v[best]) best = i;
  return best;
}

Play play(const Game& g) {
  std::array<int32_t, kMaxSize> row_min{}, col_gain{}, row_gain{};
  for (int i = 0; i < g.m; ++i)
    row_min[i] = *std::min_element(g.P[i].begin(), g.P[i].begin() + g.n);
  int k = ArgMax(row_min.data(), g.m);
  for (int j = 0; j < g.n; ++j) col_gain[j] = g.P[k][j];
  int l = ArgMin(col_gain.data(), g.n);
  for (int i = 0; i < g.m; ++i) row_gain[i] = g.P[i][l];

  Play out;
  for (int t = 1; t <= kIterations; ++t) {
    ++out.freq[k];
    out.lines.push_back({k + 1,
                         {col_gain.begin(), col_gain.begin() + g.n},
                         l + 1,
                         {row_gain.begin(), row_gain.begin() + g.m}});
    k = ArgMax(row_gain.data(), g.m);
    for (int j = 0; j < g.n; ++j) col_gain[j] += g.P[k][j];
    l = ArgMin(col_gain.data(), g.n);
    for (int i = 0; i < g.m; ++i) row_gain[i] += g.P[i][l];
  }
  return out;
}

}  // namespace matgame
