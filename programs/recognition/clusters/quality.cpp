// The quality criterion.
#include "quality.h"

#include <vector>

namespace clusters {

// Rates a classification by pair potentials on a scale taken from the whole task. J1 weights each
// class's mean potential by its size, and J2 averages over all pairs whose objects lie in
// different classes.
Quality QualityCriterion(const Task& t, const Classification& c) {
  Quality q;
  q.scale = MeanPairDistance(t);
  const double A = q.scale.A;
  std::vector<std::vector<int>> members = ClassMembers(c, t.n);
  double within = 0;
  for (const auto& m : members) {
    double ni = static_cast<double>(m.size());
    // A lone object has no pair, and ni - 1 would be 0; it still counts in t.n, which lowers J1.
    if (m.size() <= 1) continue;
    double sum = 0;
    for (size_t k = 0; k < m.size(); ++k)
      for (size_t l = k + 1; l < m.size(); ++l) sum += Potential(t, A, m[k] - 1, m[l] - 1);
    // Two classes of two objects with potential 0.3 each add 2 * 0.3, and 1.2 / 4 gives J1 = 0.3.
    within += ni * (sum * 2 / (ni * (ni - 1)));
  }
  q.J1 = within / t.n;
  // n_j n_m R_jm is the plain sum of the pair's potentials.
  double across = 0, weight = 0;
  for (size_t a = 0; a < members.size(); ++a)
    for (size_t b = a + 1; b < members.size(); ++b) {
      if (members[a].empty() || members[b].empty()) continue;
      for (int k : members[a])
        for (int l : members[b]) across += Potential(t, A, k - 1, l - 1);
      weight += static_cast<double>(members[a].size() * members[b].size());
    }
  if (weight > 0) {
    q.J2 = across / weight;
    q.difference = q.J1 - *q.J2;
    if (q.J1 + *q.J2 != 0) q.ratio = (q.J1 - *q.J2) / (q.J1 + *q.J2);
  }
  return q;
}

}  // namespace clusters
