// mcchoice's task: the counts, the matrix of vector estimates and the texts
// of each criterion, with the flag that a complete entry is present.
#pragma once

#include <string>

namespace mcchoice {

inline constexpr int kMaxCrit = 7;
inline constexpr int kMaxAlt = 8;

struct CriterionText {
  std::string name;       // up to 12 characters
  std::string unit;       // up to 8
  std::string direction;  // up to 3; "MIN" or "MAX" after the table
};

struct Task {
  int nCrit = 0;
  int nAlt = 0;
  double TaskMatrix[kMaxCrit][kMaxAlt] = {};  // [criterion][alternative], 0-based
  CriterionText CriterionTexts[kMaxCrit];
  bool DataEntered = false;

  double x(int crit, int alt) const { return TaskMatrix[crit - 1][alt - 1]; }  // 1-based
  bool is_max(int crit) const { return CriterionTexts[crit - 1].direction == "MAX"; }
  bool is_min(int crit) const { return CriterionTexts[crit - 1].direction == "MIN"; }
};

}  // namespace mcchoice
