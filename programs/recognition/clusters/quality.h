// The quality criterion of the last classification: mean potential within
// classes (J1) against mean potential across classes (J2).
#pragma once

#include <optional>

#include "model.h"
#include "potential.h"

namespace clusters {

struct Quality {
  PairScale scale;
  double J1 = 0;
  // Empty where a zero divisor leaves no value: J2 with fewer than two
  // non-empty classes, the quotient also when J1 + J2 = 0.
  std::optional<double> J2;
  std::optional<double> difference;  // J1 - J2
  std::optional<double> ratio;       // (J1 - J2) / (J1 + J2)
};

Quality QualityCriterion(const Task& task, const Classification& c);

}  // namespace clusters
