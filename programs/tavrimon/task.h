// The task of the choice program: counts, names, Kemeny-Snell ranks, the
// comparison of the criteria and the ELECTRE data, with the resets and the
// checks the screens, the data file and the result run use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "electra.h"

namespace tavrimon {

struct Task {
  int16_t k_a = 0, k_k = 0;                             // 0: not chosen yet, else 2..7
  std::array<std::string, kSize> A, K;                  // names, code page 866
  std::array<std::array<int16_t, kSize>, kSize> A_l{};  // ranks [criterion][alternative]
  Matrix K_l{};                                         // comparisons, antisymmetric
  met_el Elec;

  void new_A(int n);
  void new_K(int n);
  // Each is 1 when the data are not acceptable.
  int Prov_a() const;
  int Prov_a_1() const;
  int ProvName() const;
};

// The program's one task.
Task& task();

}  // namespace tavrimon
