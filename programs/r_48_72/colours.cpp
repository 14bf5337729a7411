// Adapter detection: the BIOS video mode and the display-combination code.
#include "colours.h"

#include "pc/machine.h"

namespace smo {

Colours col = kColourSet;

int adapter_type() {
  pc::Machine& m = pc::machine();
  if (m.video_mode() == 7) return 0;
  switch (m.display_code()) {
    case 0:
      pc::exit_program(0);
    case 2:
      return 0;
    default:
      return 1;
  }
}

}  // namespace smo
