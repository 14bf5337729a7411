// The Spectrum algorithm.
#include "spectrum.h"

namespace clusters {

SpectrumRun SpectrumClassify(const Task& t) {
  SpectrumRun run;
  run.scale = MeanPairDistance(t);
  const double A = run.scale.A;
  std::vector<bool> used(t.n, false);
  used[0] = true;
  run.seq.push_back(1);
  run.p.push_back(1.0);
  // Every step takes the first object of the largest mean potential to the
  // sequence so far; the second step is the same rule over {1}.
  std::vector<double> sum(t.n, 0.0);
  for (int step = 1; step < t.n; ++step) {
    int last = run.seq.back() - 1;
    int best = -1;
    double best_p = 0;
    for (int o = 1; o < t.n; ++o) {
      if (used[o]) continue;
      sum[o] += Potential(t, A, o, last);
      double mean = sum[o] / step;
      if (best < 0 || mean > best_p) best = o, best_p = mean;
    }
    used[best] = true;
    run.seq.push_back(best + 1);
    run.p.push_back(best_p);
  }
  run.delta.assign(t.n, 0.0);
  for (int q = 1; q + 1 < t.n; ++q) run.delta[q] = (run.p[q] - run.p[q + 1]) / run.p[q];
  Classification& c = run.result;
  int j = 1;
  c.cls[run.seq[0] - 1] = 1;
  for (int q = 0; q + 1 < t.n; ++q) {
    if (run.delta[q] >= 0.5) ++j;
    c.cls[run.seq[q + 1] - 1] = j;
  }
  c.K = j;
  return run;
}

}  // namespace clusters
