// The speaker (see speaker.h), over the machine's sound and delay.
#include "rtl/speaker.h"

#include "pc/machine.h"

namespace rtl {

void sound(int hz) { pc::machine().sound(hz > 0 ? hz : 0); }
void nosound() { pc::machine().nosound(); }
void delay(int ms) { pc::machine().delay(ms); }

void tone(int hz, int ms) {
  sound(hz);
  delay(ms);
  nosound();
}

}  // namespace rtl
