// estimates' recognition screens: the entry of the object to recognise, the
// support-set screens of every class and the two result screens.
#pragma once

#include "task.h"

namespace estimates {

// Features 1..N of the object to recognise, a logical one 0 or 1; false
// after Esc on feature 1.
bool ReadRecognitionObject(const Task& t, Features& x);

// One screen per support set of class p and its estimate; returns it.
int ShowTripleEstimate(const Task& t, const Features& x, int p);

void ShowTripleResult(const std::vector<int>& estimates);

void ShowAllSubsets(const Task& t, const Features& x);

// The refusal of recognition by triples before any thresholds.
void ShowNoThresholds();

}  // namespace estimates
