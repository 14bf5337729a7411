// The maximin algorithm: prototypes are added, one per class whose farthest
// member lies beyond the threshold, until a pass adds none; the threshold is
// then half the mean distance between prototypes.
#pragma once

#include <vector>

#include "model.h"

namespace clusters {

// A line of a pass's class table. A class that got no members in the pass
// (its prototype coincides with an earlier one) has no farthest member.
struct MaximinClassRow {
  std::vector<int> members;
  int farthest = 0;  // 1-based object; 0 when the class is empty
  double distance = 0;
  bool exceeds = false;  // farther than the pass's threshold: a new prototype
};

struct MaximinPass {
  std::vector<Vector> prototypes;  // at the start of the pass
  double T = 0;                    // the threshold the pass compares with
  std::vector<ObjectRow> rows;
  std::vector<MaximinClassRow> classes;
  bool final = false;
};

struct MaximinRun {
  std::vector<MaximinPass> passes;
  Classification result;
};

MaximinRun MaximinClassify(const Task& task);

}  // namespace clusters
