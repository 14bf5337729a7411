// The support sets and the two estimates of how close an object is to each
// class: by the support sets of three features, and over all subsets of the
// features. No screen code.
#pragma once

#include <string>
#include <vector>

#include "task.h"

namespace estimates {

// Three feature numbers in increasing order.
using Triple = std::array<int, 3>;

// All triples of features 1..N in lexicographic order.
std::vector<Triple> SupportSets(int N);

// Feature `f` of a training object with value `a` matches the value `b` of
// the object to recognise: within the threshold for "D", within 0.01 for "L".
bool Matches(const Feature& f, double a, double b);

struct ObjectMatch {
  int m = 0;          // matching features of the set
  std::string marks;  // "+" or "-" per feature of the set
  bool similar = false;
};

struct SetResult {
  std::vector<ObjectMatch> objects;
  int similar = 0;
};

struct TripleRun {
  std::vector<SetResult> sets;
  int estimate = 0;  // similar (object, set) pairs
};

// Class p's estimate by the support sets with the task's thresholds.
TripleRun TripleEstimate(const Task& t, const Features& x, int p);

// For every class the mean over its objects of 2^m - 1, m the number of
// matching features.
std::vector<double> AllSubsetsEstimates(const Task& t, const Features& x);

// The first class (1-based) of the largest estimate.
int Winner(const std::vector<double>& estimates);

}  // namespace estimates
