// Euclidean distance and the nearest-prototype search.
#include "distance.h"

#include <cmath>

namespace clusters {

// Distance sums squared differences over the first N slots only, and NearestPrototype calls it for
// each prototype and returns every distance beside the winner, because the tables print them.
double Distance(const Vector& a, const Vector& b, int N) {
  double s = 0;
  for (int j = 0; j < N; ++j) s += (a[j] - b[j]) * (a[j] - b[j]);
  return std::sqrt(s);
}

Nearest NearestPrototype(const Vector& x, const std::vector<Vector>& prototypes, int N) {
  Nearest r;
  for (const Vector& p : prototypes) r.distances.push_back(Distance(x, p, N));
  // The strict comparison keeps the earlier prototype on a tie.
  for (size_t k = 0; k < r.distances.size(); ++k)
    if (k == 0 || r.distances[k] < r.distance) {
      r.index = static_cast<int>(k);
      r.distance = r.distances[k];
    }
  return r;
}

}  // namespace clusters
