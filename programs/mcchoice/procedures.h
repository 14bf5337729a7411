// The three decision procedures' screens, started from the "Решение" menu.
#pragma once

#include "task.h"

namespace mcchoice {

void ExpressAnalysis(const Task& t);
void Scalarization(const Task& t);
void Domination(const Task& t);

}  // namespace mcchoice
