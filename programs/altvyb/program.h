// The program: the one model `Obj`, the menu tree and the main loop.
#pragma once

#include "model.h"

namespace altvyb {

// The model of the whole run.
VRK& Obj();

// Builds the menus, sets text mode 3 and runs the menu bar until Exit.
int Run();

}  // namespace altvyb
