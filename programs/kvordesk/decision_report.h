// The decision report: the initial data, every intermediate result of the
// solver and the rational alternative, as the lines of a plain text.
#pragma once

#include <string>
#include <vector>

#include "kvor.h"

namespace kvordesk {

// The lines (code page 866, no line ends) for a solved `k`, with the labels
// of the accepted task.
std::vector<std::string> decisionReport(const TKvor& k);

}  // namespace kvordesk
