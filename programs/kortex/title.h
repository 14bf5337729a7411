// The animated title: framed titles, three bouncing balls and a marquee,
// until a key is pressed (the key is consumed).
#pragma once

#include <string>

namespace kortex {

// The marquee's text, code page 866.
std::string MarqueeText();
void TitleScreen();

}  // namespace kortex
