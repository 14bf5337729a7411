// The three ways of building decision functions and their recognition rules.
#include "functions.h"

#include <cmath>

namespace decfunc {

double FunctionValue(const Row& w, const Features& x, int N) {
  double f = w[N];
  for (int j = 0; j < N; ++j) f += w[j] * x[j];
  return f;
}

Features ClassMean(const Task& t, int cls) {
  Features z{};
  int n = t.c[cls - 1];
  if (n == 0) return z;  // a class without objects has no mean to speak of
  for (int o = 1; o <= n; ++o)
    for (int j = 0; j < t.N; ++j) z[j] += t.object(cls, o)[j];
  for (int j = 0; j < t.N; ++j) z[j] /= n;
  return z;
}

Coefficients MinDistanceFunctions(const Task& t) {
  Coefficients W{};
  for (int i = 1; i <= t.K; ++i) {
    Features z = ClassMean(t, i);
    Row& w = W[i - 1];
    for (int j = 0; j < t.N; ++j) {
      w[j] = 2 * z[j];
      w[t.N] -= z[j] * z[j];
    }
  }
  return W;
}

namespace {

// Trains `w` on the objects of `order` (class, sign) shown cyclically, each
// class's objects in turn, until a whole round needs no correction.
bool Train(const Task& t, const std::vector<std::pair<int, int>>& order, int limit, Row& w,
           std::vector<PerceptronStep>& steps) {
  int total = 0;
  for (auto [cls, sign] : order) total += t.c[cls - 1];
  std::size_t k = 0;  // index into order
  int m = 1;          // object of that class
  int run = 0;
  while (run < total) {
    if (static_cast<int>(steps.size()) >= limit) return false;
    auto [cls, s] = order[k];
    const Features& x = t.object(cls, m);
    PerceptronStep step{w, x, FunctionValue(w, x, t.N), false};
    if (s * step.f <= 0) {
      for (int j = 0; j < t.N; ++j) w[j] += s * x[j];
      w[t.N] += s;
      run = 0;
      step.corrected = true;
    } else {
      ++run;
    }
    steps.push_back(step);
    if (++m > t.c[cls - 1]) {
      m = 1;
      k = (k + 1) % order.size();
    }
  }
  return true;
}

}  // namespace

PerceptronRun PerceptronOneVsRest(const Task& t) {
  PerceptronRun run;
  for (int i = 1; i <= t.K; ++i) {
    std::vector<std::pair<int, int>> order{{i, 1}};
    for (int p = 1; p <= t.K; ++p)
      if (p != i) order.push_back({p, -1});
    TrainedRow row{i, 0, {}, false};
    row.converged = Train(t, order, kOneVsRestLimit, run.W[i - 1], row.steps);
    run.rows.push_back(std::move(row));
    if (!run.rows.back().converged) {
      run.gave_up = true;
      break;
    }
  }
  return run;
}

PerceptronRun PerceptronPairwise(const Task& t) {
  PerceptronRun run;
  int r = 0;
  for (auto [p, q] : Pairs(t.K)) {
    TrainedRow row{p, q, {}, false};
    row.converged = Train(t, {{p, 1}, {q, -1}}, kPairwiseLimit, run.W[r++], row.steps);
    run.rows.push_back(std::move(row));
    if (!run.rows.back().converged) {
      run.gave_up = true;
      break;
    }
  }
  return run;
}

std::vector<std::pair<int, int>> Pairs(int K) {
  std::vector<std::pair<int, int>> pairs;
  for (int p = 1; p < K; ++p)
    for (int q = p + 1; q <= K; ++q) pairs.push_back({p, q});
  return pairs;
}

namespace {

Recognition Values(const Coefficients& W, const Features& x, int rows, int N) {
  Recognition r;
  for (int i = 0; i < rows; ++i) {
    r.f.push_back(FunctionValue(W[i], x, N));
    if (!std::isfinite(r.f.back())) r.finite = false;
  }
  return r;
}

}  // namespace

Recognition RecognizeMinDistance(const Coefficients& W, const Features& x, int K, int N) {
  Recognition r = Values(W, x, K, N);
  r.cls = 1;
  for (int i = 2; i <= K; ++i)
    if (r.f[i - 1] > r.f[r.cls - 1]) r.cls = i;
  return r;
}

Recognition RecognizeOneVsRest(const Coefficients& W, const Features& x, int K, int N) {
  Recognition r = Values(W, x, K, N);
  int candidates = 0;
  for (int i = 1; i <= K; ++i)
    if (r.f[i - 1] > 0) {
      ++candidates;
      r.cls = i;
    }
  if (candidates != 1) r.cls = 0;
  return r;
}

Recognition RecognizePairwise(const Coefficients& W, const Features& x, int K, int N) {
  auto pairs = Pairs(K);
  Recognition r = Values(W, x, static_cast<int>(pairs.size()), N);
  std::vector<bool> candidate(static_cast<std::size_t>(K) + 1, true);
  for (std::size_t t = 0; t < pairs.size(); ++t)
    candidate[static_cast<std::size_t>(r.f[t] > 0 ? pairs[t].second : pairs[t].first)] = false;
  for (int i = 1; i <= K; ++i)
    if (candidate[static_cast<std::size_t>(i)]) r.cls = i;
  return r;
}

bool AllFinite(const Coefficients& W, int rows, int N) {
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j <= N; ++j)
      if (!std::isfinite(W[i][j])) return false;
  return true;
}

}  // namespace decfunc
