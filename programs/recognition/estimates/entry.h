// estimates' data entry: the feature table, the class-paged grid with its
// checks of logical values, and the similarity thresholds of the support
// sets.
#pragma once

#include "task.h"

namespace estimates {

// Edits the types and thresholds until every type is "D" or "L".
void FeatureTable(Task& t);

// Edits X of every class until Esc finds every logical value 0 or 1.
void EstimatesClassGrid(Task& t);

// Reads a threshold for every support set; true once the list was
// completed. Esc at the first set leaves the previous thresholds in place.
bool EnterSetThresholds(Task& t);

}  // namespace estimates
