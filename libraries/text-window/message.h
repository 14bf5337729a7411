// The centred message box: shows a text on rows 11..13, waits for one key
// and puts the screen back.
#pragma once

#include <cstdint>
#include <string_view>

namespace text_window {

// The key: its character code, or the scan code of an extended key.
int W_msg(std::string_view text, uint8_t attr);

}  // namespace text_window
