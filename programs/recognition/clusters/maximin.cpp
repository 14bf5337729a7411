// The maximin algorithm.
#include "maximin.h"

#include <cstddef>

#include "distance.h"

namespace clusters {
namespace {

// Half the mean distance over all prototype pairs.
double PairThreshold(const std::vector<Vector>& P, int N) {
  // The caller passes at least two prototypes, so pairs is never 0. For distances 10, 9.43 and
  // 9.43 the result is 28.87 / 3 / 2 = 4.81.
  double sum = 0;
  int pairs = 0;
  for (size_t a = 0; a < P.size(); ++a)
    for (size_t b = a + 1; b < P.size(); ++b) sum += Distance(P[a], P[b], N), ++pairs;
  return sum / pairs / 2;
}

}  // namespace

MaximinRun MaximinClassify(const Task& t) {
  MaximinRun run;
  Classification& c = run.result;
  // The farthest object from x1, seeded with object 2 so that identical
  // objects still give a second prototype.
  int f = 1;
  double far = Distance(t.X[0], t.X[1], t.N);
  for (int i = 2; i < t.n; ++i) {
    double d = Distance(t.X[0], t.X[i], t.N);
    if (d > far) f = i, far = d;
  }
  std::vector<Vector> P{t.X[0], t.X[f]};
  double T = far / 2;
  c.cls[f] = 2;
  for (;;) {
    MaximinPass pass;
    // P grows while the classes are examined; this copy keeps the pass at the prototypes its
    // distance columns were computed for.
    pass.prototypes = P;
    pass.T = T;
    for (int i = 0; i < t.n; ++i) {
      Nearest near = NearestPrototype(t.X[i], pass.prototypes, t.N);
      c.cls[i] = near.index + 1;
      pass.rows.push_back({i + 1, near.distances, c.cls[i], false});
    }
    double next_T = T;
    for (size_t k = 0; k < pass.prototypes.size(); ++k) {
      MaximinClassRow row;
      for (int i = 0; i < t.n; ++i) {
        if (pass.rows[i].cls != static_cast<int>(k) + 1) continue;
        row.members.push_back(i + 1);
        double d = pass.rows[i].distances[k];
        // The first member is taken even at distance 0, and a later one wins a tie.
        if (row.farthest == 0 || d >= row.distance) row.farthest = i + 1, row.distance = d;
      }
      // The test uses T, not next_T, so a prototype added for an earlier class does not change the
      // threshold in mid-pass.
      row.exceeds = row.farthest != 0 && row.distance > T;
      if (row.exceeds) {
        P.push_back(t.X[row.farthest - 1]);
        c.cls[row.farthest - 1] = static_cast<int>(P.size());
        next_T = PairThreshold(P, t.N);
      }
      pass.classes.push_back(std::move(row));
    }
    // An object made a prototype lies at distance 0 and cannot exceed T again, so the passes end.
    pass.final = P.size() == pass.prototypes.size();
    T = next_T;
    run.passes.push_back(std::move(pass));
    if (run.passes.back().final) break;
  }
  c.K = static_cast<int>(P.size());
  return run;
}

}  // namespace clusters
