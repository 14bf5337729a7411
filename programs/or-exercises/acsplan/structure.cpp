// The random search of the structure of means (see structure.h).
#include "structure.h"

#include <cmath>

namespace acsplan {

// Searches for the structure with the highest income by drawing kTrials random ones. For each
// trial solve draws one number per group, pick_type turns it into a type within the group, and the
// running offset first makes that an index over all types. admissible_income then returns the
// income or nothing. The best income starts at 0 and only a greater one replaces it, so a result
// of zeros means that no admissible trial made a profit.
int pick_type(Real48 u, int size) {
  Real48 step = Real48(1.0) / Real48(size), lo = 0, hi = 0;
  for (int k = 1; k <= size; ++k) {
    lo = hi;
    hi = lo + step;
    // Rounded steps may add up to less than 1, so the last type also takes what lies above its
    // upper bound.
    if (lo < u && (u <= hi || k == size)) return k;
  }
  return 0;  // u = 0: below every interval
}

std::optional<Real48> admissible_income(const Plan& p, const Counts& count) {
  // A Real48 overflow, as from a huge exponential, makes the structure inadmissible and the search
  // goes on.
  try {
    Real48 Kc = 0, Cc = 0, Dc = 0;
    for (int t = 0; t < p.T; ++t) {
      Real48 n = count[t];
      Real48 C = p.K[t] + p.Tsl * p.E[t];
      Kc += p.K[t] * n;
      Cc += C * n;
      Dc += p.D[t] * n;
    }
    Real48 W = p.Dmax * (Real48(1.0) - Real48(std::exp(-Dc.value())));
    if (W == Real48(0.0)) return std::nullopt;
    Real48 Tabs = Cc / W, Tpay = Kc / W;
    Real48 income = p.Tsl * W - Cc;
    if (Kc <= p.Kmax && Tabs <= p.TabsMax && Tpay <= p.TpayMax) return income;
  } catch (const rtl::Real48Overflow&) {
  }
  return std::nullopt;
}

Result solve(const Plan& p, rtl::Random& rng) {
  Result best;
  for (int trial = 1; trial <= kTrials; ++trial) {
    std::array<Real48, kMaxGroups> u{};
    for (int g = 0; g < p.G; ++g) u[g] = rng.next();
    Counts count{};
    int first = 0;
    for (int g = 0; g < p.G; ++g) {
      // A draw of exactly 0 picks no type and leaves the group's counts at zero.
      if (int k = pick_type(u[g], p.sizes[g]); k > 0) count[first + k - 1] = p.required[g];
      first += p.sizes[g];
    }
    if (auto income = admissible_income(p, count); income && *income > best.income) {
      best.count = count;
      best.income = *income;
    }
  }
  return best;
}

}  // namespace acsplan
