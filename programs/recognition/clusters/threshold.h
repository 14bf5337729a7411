// The threshold algorithm: object 1 is the first prototype, T is half the
// largest distance from it, and an object at T or farther from every
// prototype opens a class of its own.
#pragma once

#include <vector>

#include "model.h"

namespace clusters {

struct ThresholdRun {
  double T = 0;
  std::vector<ObjectRow> rows;  // one per object, in order
  Classification result;
};

ThresholdRun ThresholdClassify(const Task& task);

}  // namespace clusters
