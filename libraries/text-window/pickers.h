// The two one-shot pickers: a row of items (`G_Menu`) and a framed column
// (`W_Menu`). Both return the chosen item's number from 1, or 0 for Esc, and
// leave the screen as they found it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace text_window {

int G_Menu(int x1, int y1, int kol, uint8_t a, uint8_t a1, std::span<const std::string_view> mas,
           int reg);
int W_Menu(int x1, int y1, int kol, uint8_t a, uint8_t a1, std::string_view s, std::string_view z,
           std::span<const std::string_view> mas);

// The earlier build keeps the row picker's columns in a table of ten: a
// limit of 10 serves at most ten items; 0 means no limit.
void set_row_picker_limit(int limit);

}  // namespace text_window
