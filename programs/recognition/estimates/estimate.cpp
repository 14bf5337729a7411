// Support sets, the feature match and the two estimates.
#include "estimate.h"

#include <cmath>

#include "screen-kit/number.h"

namespace estimates {

// The position of a triple in this list is its set number everywhere: TripleEstimate reads t.t[s]
// for sets[s], so a change of the order would pair thresholds with other triples. For N below 3
// the list is empty.
std::vector<Triple> SupportSets(int N) {
  std::vector<Triple> sets;
  for (int i = 1; i <= N - 2; ++i)
    for (int j = i + 1; j <= N - 1; ++j)
      for (int k = j + 1; k <= N; ++k) sets.push_back({i, j, k});
  return sets;
}

bool Matches(const Feature& f, double a, double b) {
  double d = std::fabs(a - b);
  // A difference equal to the threshold in decimals must match, whatever
  // binary noise the subtraction left.
  if (f.type == 'D') return kit::AtLeast(f.threshold, d);
  // Logical values are 0 or 1, so their difference is about 0 or 1 and 0.01 separates the two
  // cases. The threshold field plays no part here.
  return d <= 0.01;
}

TripleRun TripleEstimate(const Task& t, const Features& x, int p) {
  TripleRun run;
  std::vector<Triple> sets = SupportSets(t.N);
  for (std::size_t s = 0; s < sets.size(); ++s) {
    SetResult set;
    for (int o = 1; o <= t.c[p - 1]; ++o) {
      ObjectMatch match;
      for (int f : sets[s]) {
        bool yes = Matches(t.feature(f), t.object(p, o)[f - 1], x[f - 1]);
        match.m += yes;
        match.marks += yes ? '+' : '-';
      }
      // A set that has no entry in t.t makes no object similar, yet its marks are still recorded.
      // Marks "++-" give m = 2, similar at threshold 2 but not at 3.
      match.similar = s < t.t.size() && match.m >= t.t[s];
      set.similar += match.similar;
      set.objects.push_back(match);
    }
    run.estimate += set.similar;
    run.sets.push_back(std::move(set));
  }
  return run;
}

std::vector<double> AllSubsetsEstimates(const Task& t, const Features& x) {
  std::vector<double> E;
  for (int p = 1; p <= t.K; ++p) {
    double e = 0;
    for (int o = 1; o <= t.c[p - 1]; ++o) {
      int m = 0;
      for (int f = 1; f <= t.N; ++f) m += Matches(t.feature(f), t.object(p, o)[f - 1], x[f - 1]);
      // 2^m - 1 is the number of non-empty subsets of the m matching features: 3 for m = 2, and at
      // most 255 for eight features.
      e += (1 << m) - 1;
    }
    // A class without objects gets 0, which avoids dividing by zero.
    E.push_back(t.c[p - 1] > 0 ? e / t.c[p - 1] : 0);
  }
  return E;
}

// The strict comparison keeps the earlier class on a tie, so {1, 3, 3, 2} gives 2. An empty list
// gives 1.
int Winner(const std::vector<double>& estimates) {
  std::size_t best = 0;
  for (std::size_t p = 1; p < estimates.size(); ++p)
    if (estimates[p] > estimates[best]) best = p;
  return static_cast<int>(best) + 1;
}

}  // namespace estimates
