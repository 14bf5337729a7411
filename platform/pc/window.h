// The window front end: the screen in a desktop window (graphics programs).
#pragma once

#include <memory>
#include <string>

#include "pc/frontend.h"

namespace pc {

class Machine;

// Null with a reason in `why` when no display can be opened.
std::unique_ptr<FrontEnd> make_window_front_end(Machine& m, std::string& why);

}  // namespace pc
