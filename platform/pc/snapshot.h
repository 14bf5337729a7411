// Snapshots of the screen: the text page as UTF-8 rows and hex attributes, and
// in graphics modes the framebuffer as PNG.
#pragma once

#include <string>

#include "pc/machine.h"

namespace pc {

struct Snapshot {
  std::string name;
  std::string text;   // 25 rows, UTF-8, trailing blanks removed, each ended by \n
  std::string attr;   // 25 rows of 80 two-digit hex attributes
  std::string png;    // graphics modes only
};

Snapshot take_snapshot(const Machine& m, std::string name);
// Writes NAME.txt, NAME.attr and (graphics) NAME.png into `dir`; false on failure.
bool write_snapshot(const Snapshot& s, const std::string& dir);

}  // namespace pc
