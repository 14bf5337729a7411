// Screen helpers shared by the choice program's screens: the status line,
// saved screen areas, key waits, the program's colours and text tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/cp866.h"

namespace tavrimon {

using namespace pc::literals;

// Row 25 blank in 112 with the text at its start.
void status(std::string_view text);
// Padded with blanks to 80 characters.
void status_padded(std::string_view text);

// A saved rectangle of the screen, put back by restore().
class Saved {
 public:
  Saved(int x1, int y1, int x2, int y2);
  void restore() const;

 private:
  int x1_, y1_, x2_, y2_;
  std::vector<uint8_t> cells_;
};
inline Saved save_screen() { return Saved(1, 1, 80, 25); }
inline Saved save_rows_2_25() { return Saved(1, 2, 80, 25); }

// A key as getch gives it: its character, or 256 + scan code for an extended key.
int get_key();
constexpr int kExt = 256;
constexpr int kF1 = kExt + 59, kF2 = kExt + 60, kF3 = kExt + 61, kF5 = kExt + 63, kUp = kExt + 72,
              kPgUp = kExt + 73, kLeft = kExt + 75, kRight = kExt + 77, kDown = kExt + 80,
              kPgDn = kExt + 81;
// The move of a key over the estimate cells [row][column] of a rows x columns
// table: Enter or Right to the next cell (past a row's end to the next row's
// start, past the last row to the first), Left back the same way, Up and Down
// one row, stopping at the ends. False for a key that is no move.
bool move_in_cells(int key, int& row, int& column, int rows, int columns);
// The code a field editor returned, in the same form.
int field_key(int code);

// Console output at a window position with attribute 30.
void put_at(int x, int y, std::string_view text);
void printf_at(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
std::string cformat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Blanks screen rows 4..22, columns 3..78 of the usual window.
void blank_inside();

// Message boxes.
void message(std::string_view text);

// The usual 78 x 21 window at (2, 3).
void main_window(std::string_view title);

// Text tables.
extern const std::array<std::string_view, 6> kol;
extern const std::array<std::string_view, 5> ocen;
extern const std::array<std::string_view, 2> yn_ocen;
extern const std::array<std::string_view, 3> TypeKr;
extern const std::array<std::string_view, 3> Typ;
extern const std::array<std::string_view, 3> Ext;
// The mark texts stored by F3 (the earlier build spells two with two blanks).
std::string_view locen_val(int i);

inline constexpr std::string_view kBadData = " Неверно введены данные. Повторите ввод ! "_cp;
inline constexpr std::string_view kPressAnyKey = "  Нажмите любую клавишу"_cp;

}  // namespace tavrimon
