// The load and save commands: the name dialog and the data file.
#pragma once

#include "model.h"

namespace altvyb {

void Load(VRK& m);
void Save(VRK& m);

}  // namespace altvyb
