// Structure of the technical means by random search: 100 random structures,
// one type drawn per functional group, keeping the first strictly better
// admissible expected income. Every real is a 6-byte real.
#pragma once

#include <array>
#include <optional>

#include "rtl/random.h"
#include "rtl/real48.h"

namespace acsplan {

inline constexpr int kMaxTypes = 20;
inline constexpr int kMaxGroups = 5;
inline constexpr int kTrials = 100;
inline constexpr double kNoLimit = 1.7e37;  // what an entered 0 becomes

using rtl::Real48;
using Counts = std::array<int, kMaxTypes>;

struct Plan {
  int T = 0, G = 0;                             // types 1..20, groups 1..5
  std::array<int, kMaxGroups> sizes{};          // types per group, >= 1, summing to T
  std::array<Real48, kMaxTypes> K{}, E{}, D{};  // purchase, operation, income growth
  Real48 Dmax, Tsl, Kmax, TabsMax, TpayMax;
  std::array<int, kMaxGroups> required{};  // means each group needs
};

struct Result {
  Counts count{};
  Real48 income = 0;
};

// The income of a structure when it keeps every limit; nothing when it does
// not, or when W is 0 or a value leaves the real range.
std::optional<Real48> admissible_income(const Plan& p, const Counts& count);

// The type (1-based within its group) whose interval (lo, hi] holds u; the
// last type takes everything above its lower boundary.
int pick_type(Real48 u, int size);

Result solve(const Plan& p, rtl::Random& rng);

}  // namespace acsplan
