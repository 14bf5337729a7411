// Shared by the font readers' fuzz targets: a font made from the input is
// measured and every character drawn, plain, dithered, on a background and
// into row buffers, on a machine in 640x350 graphics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gw/font.h"
#include "gw/primitives.h"
#include "pc/machine.h"

namespace gw_fuzz {

inline void Exercise(const gw::TGwFont* f) {
  static pc::Machine* m = [] {
    auto* machine = new pc::Machine("fuzz");
    pc::set_machine(machine);
    gw::SetDisplayCodeForTests(0x1A, 8);
    gw::InitGraphPrimitives();
    gw::GrSetMode(3);
    return machine;
  }();
  (void)m;
  if (!f) return;
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  (void)gw::StrWidth(all, f);
  f->outText(-20, 5, all, 0, 15);
  f->outTextBk(300, 200, all.substr(0, 40), 1, 14, 2);
  int height = f->getHeight();
  // The text above drew every character; a walk of a damaged glyph can be
  // long, so the corner and the row buffers take every fifth and the last.
  for (int c = 0; c < 256; ++c) {
    auto ch = static_cast<uint8_t>(c);
    int w = f->getCharWidth(ch), adv = f->getCharAdvance(ch);
    if (c % 5 != 0 && c != 255) continue;
    int x = 600, y = 330;
    f->drawChar(x, y, ch, 1, 9, 3);
    // A row buffer as wide as the character's cell.
    int span = (w > adv ? w : adv) + 8;
    if (span <= 0 || span > 1 << 20) continue;
    std::vector<uint8_t> buf(static_cast<size_t>(span) / 8 + 2, 0);
    // The edge rows and the middle: every row costs a walk of the glyph.
    for (int r : {-1, 0, 1, height / 2, height - 2, height - 1, height}) {
      int at = 0;
      f->charRow(ch, r, buf.data(), at);
    }
  }
}

}  // namespace gw_fuzz
