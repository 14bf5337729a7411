// What a result run computes, apart from its pages: whether the task can be
// run, the criterion weights and the loss matrix it starts from, the
// thresholds as typed, the rational set and the browse order of the pages.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "task.h"

namespace tavrimon {

// The numbers of one run, recomputed at its start.
struct ResultRun {
  Vector W_k{};
  Matrix A_p{};  // Kemeny-Snell only; zero for ELECTRE
  float C_star = 0, D_star = 0;
};

// Both counts chosen and the method's data complete; ELECTRE also needs a
// dimensionless value for every estimate.
bool task_runs(const Task& t, bool electre);

ResultRun start_run(const Task& t, bool electre);

// A typed threshold: a number in 0..1, or any number when `any_number` (the
// earlier build); nothing when it is asked again.
std::optional<float> threshold_of(std::string_view text, bool any_number);

// The 0-based alternatives whose largest discordance lies below D* and whose
// smallest concordance lies above C*, by more than the 0.0001 margin.
std::vector<int> rational_set(const met_el& e, int k_a, float C_star, float D_star);

// Pages of the browse loop: 0..4, and 5 before the first move.
inline constexpr int kNoPage = 5;
// The page PgUp (back) or PgDn (forward) shows after `page`, wrapping over 0..4.
int turn_page(int page, bool forward);

}  // namespace tavrimon
