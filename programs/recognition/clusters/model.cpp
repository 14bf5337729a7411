// Helpers on the task and its classification.
#include "model.h"

namespace clusters {

std::vector<std::vector<int>> ClassMembers(const Classification& c, int n) {
  std::vector<std::vector<int>> m(c.K);
  for (int i = 0; i < n; ++i)
    if (c.cls[i] >= 1 && c.cls[i] <= c.K) m[c.cls[i] - 1].push_back(i + 1);
  return m;
}

}  // namespace clusters
