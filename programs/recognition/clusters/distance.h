// Euclidean distance between feature vectors, and the nearest-prototype search
// every distance-based algorithm uses.
#pragma once

#include <vector>

#include "model.h"

namespace clusters {

// The square root of the sum over features 1..N of (a[j] - b[j])^2.
double Distance(const Vector& a, const Vector& b, int N);

// Distances from x to every prototype, and the first of the smallest.
struct Nearest {
  std::vector<double> distances;
  int index = 0;  // 0-based prototype
  double distance = 0;
};
// Seeded with the first prototype, so any finite data has a nearest one.
Nearest NearestPrototype(const Vector& x, const std::vector<Vector>& prototypes, int N);

}  // namespace clusters
