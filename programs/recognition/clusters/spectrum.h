// The Spectrum algorithm: the objects in a sequence of falling mean potential
// from object 1, cut into classes where the potential drops by half or more.
#pragma once

#include <vector>

#include "model.h"
#include "potential.h"

namespace clusters {

struct SpectrumRun {
  PairScale scale;
  std::vector<int> seq;       // 1-based objects
  std::vector<double> p;      // potential of each sequence point
  std::vector<double> delta;  // delta[q] = (p[q] - p[q+1]) / p[q]; delta[0] = 0
  Classification result;
};

SpectrumRun SpectrumClassify(const Task& task);

}  // namespace clusters
