// PNG encoding of a framebuffer (palette colours), for snapshots.
#pragma once

#include <string>

#include "pc/framebuffer.h"

namespace pc {

std::string encode_png(const Framebuffer& fb);

}  // namespace pc
