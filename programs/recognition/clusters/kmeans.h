// K-means from prototypes the student picks: objects go to the nearest
// prototype, classes left empty are removed, and a prototype moves to its
// class mean when the mean lies more than 0.1 away in some feature.
#pragma once

#include <vector>

#include "model.h"

namespace clusters {

struct KMeansClassRow {
  std::vector<int> members;
  Vector prototype{};  // after the pass's move
};

struct KMeansPass {
  int K = 0;  // classes at the start of the pass (the table's columns)
  std::vector<ObjectRow> rows;
  std::vector<KMeansClassRow> classes;  // after empty classes were removed
  bool stable = false;
};

struct KMeansRun {
  std::vector<Vector> initial;
  std::vector<KMeansPass> passes;
  Classification result;
};

// The mean of the objects of class k (1-based), `members` of them.
Vector ClassMean(const Task& task, const Classification& c, int k, int members);

// `seeds` are the 1-based objects chosen as the initial prototypes, one per
// class; the same object may be given twice.
KMeansRun KMeansClassify(const Task& task, const std::vector<int>& seeds);

}  // namespace clusters
