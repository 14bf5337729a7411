// The matrix game against nature by fictitious play: from the maximin
// decision, ten iterations, each answering the worst variant so far with the
// decision that has gained most so far. Gains are kept in 32 bits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace matgame {

inline constexpr int kMaxSize = 6;
inline constexpr int kIterations = 10;

struct Game {
  int m = 0, n = 0;  // decisions (rows), condition variants (columns)
  std::array<std::array<int16_t, kMaxSize>, kMaxSize> P{};  // [i][j], 0-based
};

// What one table line shows (indices 1-based, as printed).
struct Iteration {
  int k = 0;  // decision
  std::vector<int32_t> col_gain;
  int l = 0;  // worst variant
  std::vector<int32_t> row_gain;
};

struct Play {
  std::vector<Iteration> lines;
  std::array<int, kMaxSize> freq{};
};

// Index (0-based) of the first largest / smallest of v[0..count).
int ArgMax(const int32_t* v, int count);
int ArgMin(const int32_t* v, int count);

Play play(const Game& g);

}  // namespace matgame
