// The potential function and its scale.
#include "potential.h"

#include <cmath>

#include "distance.h"

namespace clusters {

// Sets the closeness scale of a task. MeanPairDistance needs n of 2 or more to have a pair to
// divide by, and Potential takes the A it yields.
PairScale MeanPairDistance(const Task& t) {
  double sum = 0;
  int pairs = 0;
  for (int i = 0; i < t.n; ++i)
    for (int j = i + 1; j < t.n; ++j) sum += Distance(t.X[i], t.X[j], t.N), ++pairs;
  PairScale s;
  s.mean_distance = sum / pairs;
  s.A = s.mean_distance * (1.0 / 3.0);
  return s;
}

double Potential(const Task& t, double A, int a, int b) {
  double d = Distance(t.X[a], t.X[b], t.N);
  // Zero has no logarithm, and the power below is computed through one.
  if (d == 0) return 1;
  return 1 / (1 + A * std::exp(2 * std::log(d)));
}

}  // namespace clusters
