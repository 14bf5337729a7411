// Stand-in used until the terminal front end is built.
#include "pc/terminal.h"

namespace pc {

std::unique_ptr<FrontEnd> make_terminal_front_end(Machine&, std::string& why) {
  why = "the terminal front end is not available in this build";
  return nullptr;
}

}  // namespace pc
