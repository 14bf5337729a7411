// Closeness by a potential function: the scale A from the mean distance
// between objects, and the potential of a pair of objects.
#pragma once

#include "model.h"

namespace clusters {

struct PairScale {
  double mean_distance = 0;  // over all pairs i < j
  double A = 0;              // mean_distance / 3
};

PairScale MeanPairDistance(const Task& task);

// 1 / (1 + A d^2) for objects a, b (0-based); 1 when they coincide.
double Potential(const Task& task, double A, int a, int b);

}  // namespace clusters
