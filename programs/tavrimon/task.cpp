// Task resets and checks (see task.h).
#include "task.h"

#include "build.h"

namespace tavrimon {

// Holds the single build setting and the single task, and provides the resets and checks on that
// task. Both objects are created on first use and shared by reference.
Build& build() {
  static Build b;
  return b;
}

Task& task() {
  static Task t;
  return t;
}

void Task::new_A(int n) {
  for (int i = n; i < kSize; ++i) A[i].clear();
  for (auto& row : A_l) row.fill(0);
  // Init runs before the counts change, so it still sees the old ones.
  Elec.Init();
  k_a = static_cast<int16_t>(n);
  Elec.k_a1 = static_cast<int16_t>(n);
}

void Task::new_K(int n) {
  for (auto& row : A_l) row.fill(0);
  Elec.Init();
  for (int i = n; i < kSize; ++i) K[i].clear();
  for (auto& row : K_l) row.fill(0);
  k_k = static_cast<int16_t>(n);
  Elec.k_k1 = static_cast<int16_t>(n);
}

int Task::Prov_a() const {
  for (int k = 0; k < k_k; ++k)
    for (int l = 0; l < k_a; ++l)
      if (A_l[k][l] <= 0 || A_l[k][l] > k_a) return 1;
  // The range check above must come first, because ranks index used. Ties are allowed but gaps are
  // not: 1, 2, 2 passes, while 1, 3, 3 fails because 3 is used and 2 is not.
  for (int k = 0; k < k_k; ++k) {
    std::array<bool, kSize + 1> used{};
    for (int l = 0; l < k_a; ++l) used[A_l[k][l]] = true;
    for (int r = 1; r < k_a; ++r)
      if (used[r + 1] && !used[r]) return 1;
  }
  return 0;
}

int Task::Prov_a_1() const {
  for (int k = 0; k < k_k; ++k)
    for (int l = 0; l < k_a; ++l)
      if (Elec.A_l_1[k][l].empty()) return 1;
  return 0;
}

int Task::ProvName() const {
  for (int i = 0; i < k_a; ++i)
    if (A[i].empty()) return 1;
  for (int i = 0; i < k_k; ++i)
    if (K[i].empty()) return 1;
  return 0;
}

}  // namespace tavrimon
