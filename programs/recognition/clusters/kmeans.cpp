// K-means with student-chosen initial prototypes.
#include "kmeans.h"

#include <cmath>

#include "distance.h"

namespace clusters {

// Runs K-means over a list of prototypes that each pass may shrink and move. A pass sends the
// objects to their nearest prototypes, drops and renumbers empty classes, and only then asks
// ClassMean for the means, so its divisor is at least 1. Passes repeat until no prototype moves,
// and each is recorded for the screens.
Vector ClassMean(const Task& t, const Classification& c, int k, int members) {
  Vector m{};
  for (int i = 0; i < t.n; ++i)
    if (c.cls[i] == k)
      for (int j = 0; j < t.N; ++j) m[j] += t.X[i][j];
  for (int j = 0; j < t.N; ++j) m[j] /= members;
  return m;
}

KMeansRun KMeansClassify(const Task& t, const std::vector<int>& seeds) {
  KMeansRun run;
  Classification& c = run.result;
  std::vector<Vector> P;
  for (size_t k = 0; k < seeds.size(); ++k) {
    c.cls[seeds[k] - 1] = static_cast<int>(k) + 1;
    P.push_back(t.X[seeds[k] - 1]);
  }
  run.initial = P;
  // Each unstable pass moves a prototype to its class mean, which lowers the
  // sum of squared distances; so passes end.
  for (bool stable = false; !stable;) {
    KMeansPass pass;
    pass.K = static_cast<int>(P.size());
    std::vector<int> members(P.size(), 0);
    for (int i = 0; i < t.n; ++i) {
      Nearest near = NearestPrototype(t.X[i], P, t.N);
      c.cls[i] = near.index + 1;
      ++members[near.index];
      pass.rows.push_back({i + 1, near.distances, c.cls[i], false});
    }
    // Remove empty classes; the later ones move down a number.
    std::vector<int> renumber(P.size(), 0);
    std::vector<Vector> kept;
    std::vector<int> kept_members;
    for (size_t k = 0; k < P.size(); ++k)
      if (members[k] > 0) {
        kept.push_back(P[k]);
        kept_members.push_back(members[k]);
        renumber[k] = static_cast<int>(kept.size());
      }
    // For members {2, 0, 3} renumber is {1, 0, 2}, so class 3 becomes class 2. No object picks up
    // the 0, since a dropped class has no members.
    for (int i = 0; i < t.n; ++i) c.cls[i] = renumber[c.cls[i] - 1];
    P = std::move(kept);
    c.K = static_cast<int>(P.size());
    stable = true;
    for (int k = 0; k < c.K; ++k) {
      Vector M = ClassMean(t, c, k + 1, kept_members[k]);
      bool moved = false;
      for (int j = 0; j < t.N; ++j) moved = moved || std::fabs(P[k][j] - M[j]) > 0.1;
      // A prototype within 0.1 of its mean in every feature keeps its old place.
      if (moved) stable = false, P[k] = M;
    }
    // ClassMembers relies on c.K and the new numbers, so it must follow the renumbering.
    auto lists = ClassMembers(c, t.n);
    for (int k = 0; k < c.K; ++k) pass.classes.push_back({lists[k], P[k]});
    pass.stable = stable;
    run.passes.push_back(std::move(pass));
  }
  return run;
}

}  // namespace clusters
