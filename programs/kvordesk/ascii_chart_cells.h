// The ASCII table's arithmetic: where each code sits in the 32 x 8 grid,
// where the cursor goes for a key, and the report line of a focused code.
#pragma once

#include <string>

namespace kvordesk {

struct TableCell {
  int x = 0;  // 0..31
  int y = 0;  // 0..7
  int code() const { return x + 32 * y; }
  static TableCell of(int code) { return {code % 32, code / 32}; }
};

enum class TableKey { Home, End, Up, Down, Left, Right, Char };

inline constexpr int kTableColumns = 32;
inline constexpr int kTableRows = 8;

// The cell after a key; `ch` is the character of a Char key.
TableCell tableCursorAfter(TableCell at, TableKey key, unsigned char ch);

// The 32-column report line for `code`, in code page 866.
std::string asciiReportLine(int code);

}  // namespace kvordesk
