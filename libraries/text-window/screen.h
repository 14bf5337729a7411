// Direct writes into the colour text page, frames, framed windows and the
// table grid. Positions are 1-based (column 1..80, row 1..25), rectangles
// inclusive; a cell lies at byte ((y - 1) * 80 + (x - 1)) * 2 of the page, and
// cells past the end of the page are dropped.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "pc/cp866.h"

namespace text_window {

using namespace pc::literals;

// Borders: top-left, top, top-right, right, bottom-right, bottom, bottom-left,
// left.
inline constexpr std::string_view kBoxBorder = "╓─╖║╜─╙║"_cp;
inline constexpr std::string_view kTitleBorder = "╔═╗║╝═╚║"_cp;
inline constexpr std::string_view kMenuBorder = "┌─┐│┘─└│"_cp;

void write_str(int x, int y, uint8_t attr, std::string_view text);
// Recolours the rectangle; stores `symb` in every cell too unless it is 0.
void fill_char(int x1, int y1, int x2, int y2, uint8_t atr, uint8_t symb);
void Frame(int x1, int y1, int x2, int y2, uint8_t attr, std::string_view border,
           std::string_view title);
void Fram_W(int x1, int y1, int x2, int y2, std::string_view border, uint8_t a, uint8_t a1,
            std::string_view s);
// Also makes the rectangle the console window.
void Window_F(int x1, int y1, int x2, int y2, std::string_view border, uint8_t a, uint8_t a1,
              std::string_view s);
// A grid of `Ni` rows (two screen lines apart) and columns of the given widths.
void Tabl(int x1, int y1, int Ni, int Nj, uint8_t attr, std::initializer_list<int> widths);
void Tabl(int x1, int y1, int Ni, int Nj, uint8_t attr, const int* widths);

}  // namespace text_window
