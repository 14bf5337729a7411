// gfxwait: a graphics program for the window benchmarks: VGA 640x480 with a
// one-pixel checkerboard (it shows uneven scaling at once), a frame and a
// cell of text; it waits for keys, Esc ends it.
#include "pc/machine.h"
#include "pc/video.h"

int gfxwait_main() {
  pc::Machine& m = pc::machine();
  pc::set_video_mode(m, pc::kModeVgaHi);
  for (int y = 40; y < 440; ++y)
    for (int x = 40; x < 600; ++x) m.fb.set(x, y, ((x + y) & 1) ? 15 : 1);
  for (int x = 0; x < 640; ++x) m.fb.set(x, 0, 14), m.fb.set(x, 479, 14);
  for (int y = 0; y < 480; ++y) m.fb.set(0, y, 14), m.fb.set(639, y, 14);
  pc::graphics_put_char(m, 1, 1, 'G', 15);
  for (;;) {
    pc::Key k = m.read_key();
    if (k.brk || k.code() == 0x011B) return 0;
  }
}
