// Data entry of clusters: the training grid for small tasks typed at the
// keyboard and the dialog that reads a task from a text data file.
#pragma once

#include "model.h"

namespace clusters {

// One grid page of all n objects by N features; Esc ends it. Only the cells
// a key changed take new values.
void TrainingGrid(Task& task);

// Asks whether the file exists and for its name, reads the values into
// task.X and tells what it read. False when no values were read.
bool ReadDataFile(Task& task);

}  // namespace clusters
