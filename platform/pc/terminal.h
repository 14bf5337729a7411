// The terminal front end: the text page in a terminal, keys and mouse from it.
#pragma once

#include <memory>
#include <string>

#include "pc/frontend.h"

namespace pc {

class Machine;

// Null with a reason in `why` when standard input/output is not a terminal.
std::unique_ptr<FrontEnd> make_terminal_front_end(Machine& m, std::string& why);

}  // namespace pc
