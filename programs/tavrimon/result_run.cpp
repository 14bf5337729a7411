// The result run's computations (see result_run.h).
#include "result_run.h"

#include "kemeny.h"
#include "rtl/number_format.h"

namespace tavrimon {

// Decides whether a task can be run, prepares the numbers of a run and answers small questions for
// its pages. Result calls task_runs before start_run, since the ranks must be checked before they
// are used. Nothing here draws or keeps state.
bool task_runs(const Task& t, bool electre) {
  if (t.k_k == 0 || t.k_a == 0) return false;
  if (!electre) return t.Prov_a() == 0;
  // Values without a dimensionless form would give no result: refused like bad data.
  return t.Prov_a_1() == 0 && t.Elec.can_translate();
}

ResultRun start_run(const Task& t, bool electre) {
  ResultRun run;
  run.W_k = criterion_weights(t.K_l, t.k_k);
  if (!electre) run.A_p = loss_matrix(t, run.W_k);
  return run;
}

std::optional<float> threshold_of(std::string_view text, bool any_number) {
  rtl::RealRead typed = rtl::read_real(text, rtl::kSingleRange);
  if (!typed) return std::nullopt;
  float v = static_cast<float>(typed.value);
  if (!any_number && (v < 0 || v > 1)) return std::nullopt;
  return v;
}

std::vector<int> rational_set(const met_el& e, int k_a, float C_star, float D_star) {
  std::vector<int> set;
  // With D_star at 0.3, a D_M of 0.3 is left out and 0.2 passes, provided C_M clears its own limit
  // as well.
  for (int j = 0; j < k_a; ++j)
    if (e.D_M[j] - D_star < -0.0001 && e.C_M[j] - C_star > 0.0001) set.push_back(j);
  return set;
}

int turn_page(int page, bool forward) {
  if (forward) return (page == 4 || page == kNoPage) ? 0 : page + 1;
  return (page == 0 || page == kNoPage) ? 4 : page - 1;
}

}  // namespace tavrimon
