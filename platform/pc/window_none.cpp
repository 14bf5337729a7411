// Stand-in used until the window front end is built.
#include "pc/window.h"

namespace pc {

std::unique_ptr<FrontEnd> make_window_front_end(Machine&, std::string& why) {
  why = "the window front end is not available in this build";
  return nullptr;
}

}  // namespace pc
