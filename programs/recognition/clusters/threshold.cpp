// The threshold algorithm.
#include "threshold.h"

#include "distance.h"

namespace clusters {

ThresholdRun ThresholdClassify(const Task& t) {
  ThresholdRun run;
  std::vector<Vector> P{t.X[0]};
  double far = Distance(t.X[0], t.X[1], t.N);
  for (int i = 2; i < t.n; ++i) far = std::max(far, Distance(t.X[0], t.X[i], t.N));
  run.T = far / 2;
  for (int i = 0; i < t.n; ++i) {
    Nearest near = NearestPrototype(t.X[i], P, t.N);
    ObjectRow row{i + 1, near.distances, near.index + 1, false};
    // With T = 0 nothing joins, so P grows to n + 1 prototypes at most.
    if (!(near.distance < run.T)) {
      P.push_back(t.X[i]);
      row.cls = static_cast<int>(P.size());
      row.is_new = true;
    }
    run.result.cls[i] = row.cls;
    run.rows.push_back(std::move(row));
  }
  run.result.K = static_cast<int>(P.size());
  return run;
}

}  // namespace clusters
