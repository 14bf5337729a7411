// mcchoice's data entry: the counts screen, the criteria table and the grid
// of vector estimates, each with its own editor.
#pragma once

#include "task.h"

namespace mcchoice {

// Two fields, criteria 2..7 and alternatives 2..8, validated on Esc.
void EnterCounts(int& nCrit, int& nAlt);

// Name, unit and direction of every criterion; true when F10 aborted it.
bool EditCriteriaTable(int nCrit, CriterionText* texts);

// The estimates grid; true when F10 aborted it (the matrix unchanged).
bool EditEstimates(Task& t);

// Latin letters upper-cased, the rest kept.
std::string UpperLatin(std::string s);

}  // namespace mcchoice
