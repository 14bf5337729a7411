// The window front end: the screen in a desktop window (graphics programs).
#pragma once

#include <memory>
#include <string>

#include "pc/frontend.h"

namespace pc {

class Machine;

// Null with a reason in `why` when no display can be opened or the window
// module is missing.
std::unique_ptr<FrontEnd> make_window_front_end(Machine& m, std::string& why);

// Where the window module is looked for, and opening it from a given file.
std::string window_module_path();
std::unique_ptr<FrontEnd> open_window_module(const std::string& path, Machine& m, std::string& why);

}  // namespace pc
