// DrawGrid, ShowCell, EditCell, the grid walk and the page of cell texts.
#include "screen-kit/grid.h"

#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/number.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"

namespace kit {
namespace {

// Draws the ruled table and edits a page of cells as text. CellPage::Walk hands one cell at a time
// to EditCell; the key loop in EditTextAt changes the text, marks it dirty and moves the
// GridCursor, and NormaliseWalk brings the indices back into the table before the next cell. Once
// the page is left, Walk checks the changed texts and returns to the first one out of range.
// DrawGrid, ShowCell and EditCell each compute the same cell spacing, so a change to it must be
// made in all three.
constexpr uint8_t kAltQ = 16;

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// "───────" in code page 866.
const std::string& Dash7() {
  static const std::string s(7, static_cast<char>(196));
  return s;
}

bool Accepts(const CellEditorOptions& options, const pc::Key& k) {
  // Extended keys carry character 0 and must reach the editor's scan code switch, not the text.
  if (k.ch == 0) return false;
  // A given character set replaces the default one entirely, so `minus` has no effect beside it.
  if (!options.accept.empty())
    return options.accept.find(static_cast<char>(k.ch)) != std::string_view::npos;
  return (k.ch >= '0' && k.ch <= '9') || k.ch == '.' || (options.minus && k.ch == '-');
}

}  // namespace

void DrawGrid(int rows, int columns, std::string_view title, std::string_view column_header,
              std::string_view row_header) {
  const std::string cross(1, static_cast<char>(197)), tee(1, static_cast<char>(194)),
      bar(1, static_cast<char>(179));
  ClrScr();
  WriteLn(std::string(3, ' ') + std::string(title));
  WriteLn(std::string(9, ' ') + std::string(column_header));
  WriteLn();
  WriteLn();
  WriteLn();
  // With a title and header of one line each, this is row 6, the row of the first cells, and the
  // row header runs down from there.
  int y = WhereY();
  for (char c : row_header) {
    GotoXY(1, y++);
    WriteChar(static_cast<uint8_t>(c));
  }
  GotoXY(3, 3);
  // One stretch of seven dashes more than there are columns: the first covers the row numbers.
  // Bars then fall on screen columns 10, 18 and so on, and cell 1 starts at 12.
  WriteLn(Repeat(Dash7() + tee, columns) + Dash7());
  GotoXY(3, 4);
  std::string line = "       " + bar;
  for (int c = 1; c < columns; ++c) line += "  " + FormatInt(c, 2) + "   " + bar;
  line += "  " + FormatInt(columns, 2);
  WriteLn(line);
  for (int r = 1; r <= rows; ++r) {
    // Each object takes two screen rows, a rule and then its cells: rows 5 and 6 for object 1, 7
    // and 8 for object 2.
    GotoXY(3, 2 * r + 3);
    WriteLn(Repeat(Dash7() + cross, columns) + Dash7());
    GotoXY(3, 2 * r + 4);
    WriteLn("  " + FormatInt(r, 2) + "   " + bar + Repeat("       " + bar, columns - 1));
  }
}

void ShowCell(double value, int row, int column) {
  GotoXY(8 * column + 4, 2 * row + 4);
  const auto& f = profile().cell;
  WriteLn(FormatFixed(value, f.width, f.decimals));
}

CellEditorOptions ProfileCellOptions() {
  const auto& p = profile();
  // Filled by position, so the order must follow the fields of CellEditorOptions; swapping two
  // flags there would still compile. The plain false leaves F10 off.
  return {p.cell_minus,
          p.cell_paging,
          p.alt_q_exits,
          false,
          static_cast<std::size_t>(p.cell_text_cap),
          {}};
}

void EditCell(int row, int column, CellText& cell, GridCursor& cursor,
              const CellEditorOptions& options) {
  EditTextAt(8 * column + 4, 2 * row + 4, cell, cursor, options);
}

void EditTextAt(int x0, int y0, CellText& cell, GridCursor& cursor,
                const CellEditorOptions& options) {
  std::string& text = cell.text;
  // Stays within 1..size+1 while editing, where size+1 is the place to append. A step beyond
  // either end leaves the cell.
  std::size_t pos = 1;  // 1-based edit position
  auto place = [&] { GotoXY(x0 + static_cast<int>(pos) - 1, y0); };
  // Rewrites the tail and adds one blank to cover the character that dropped off: deleting the 2
  // of "123" writes "3" and a blank from position 2.
  auto redraw_from = [&](std::size_t from) {
    GotoXY(x0 + static_cast<int>(from) - 1, y0);
    Write(std::string_view(text).substr(from - 1));
    WriteChar(' ');
    place();
  };
  place();
  for (;;) {
    pc::Key k = ReadKey();
    if (Accepts(options, k)) {
      // Typing inside the text overwrites rather than inserts, so the cap matters only when
      // appending and a full text can still be changed.
      if (pos <= text.size()) {
        text[pos - 1] = static_cast<char>(k.ch);
      } else if (text.size() < options.cap) {
        text += static_cast<char>(k.ch);
      } else {
        continue;
      }
      cell.dirty = true;
      WriteChar(k.ch);
      ++pos;
      place();
    } else if (k.ch == 8) {
      if (pos > 1) {
        // `pos` is 1-based and the character to its left goes, hence minus 2: at position 3, index
        // 1 is erased.
        text.erase(pos - 2, 1);
        --pos;
        cell.dirty = true;
        redraw_from(pos);
      }
    } else if (k.ch == 13) {
      ++cursor.column;
      return;
    } else if (k.ch == 27) {
      // `page_left` is what stops the walk; `escaped` tells the caller that Esc was the reason.
      cursor.page_left = true;
      cursor.escaped = true;
      return;
    } else if (IsExtended(k)) {
      switch (k.scan) {
        case pc::scan::kDel:
          if (pos <= text.size()) {
            text.erase(pos - 1, 1);
            cell.dirty = true;
            redraw_from(pos);
          }
          break;
        case pc::scan::kLeft:
          // `pos` is unsigned, so the test for 0 must return before anything subtracts from it
          // again.
          if (--pos == 0) {
            --cursor.column;
            return;
          }
          place();
          break;
        case pc::scan::kRight:
          if (++pos > text.size() + 1) {
            ++cursor.column;
            return;
          }
          place();
          break;
        case pc::scan::kUp:
          --cursor.row;
          return;
        case pc::scan::kDown:
          ++cursor.row;
          return;
        case pc::scan::kPgUp:
        case pc::scan::kPgDn:
          if (options.paging) {
            // The page number is not bounded here: PgUp on page 1 reports page 0 to the caller.
            cursor.page += k.scan == pc::scan::kPgUp ? -1 : 1;
            cursor.page_left = true;
            return;
          }
          break;
        case pc::scan::kF10:
          if (options.f10) {
            cursor.page_left = true;
            cursor.aborted = true;
            return;
          }
          break;
        case kAltQ:
          if (options.alt_q) pc::exit_program(0);
          break;
        default:
          break;
      }
    }
  }
}

// Rows are handled before columns because a row overflow can push the column over too. With 3 rows
// and 4 columns, (4,2) becomes (1,3) and (2,5) becomes (3,1), while (3,5) first becomes (4,1) and
// then falls back to (1,1).
void NormaliseWalk(int rows, int columns, int& row, int& column) {
  if (row > rows) {
    row = 1;
    ++column;
  }
  if (column > columns) {
    column = 1;
    ++row;
  }
  if (row > rows || column > columns) row = column = 1;
  if (row < 1) row = 1;
  if (column < 1) column = 1;
}

std::string CellTextOf(double value) {
  const auto& f = profile().cell;
  if (value == 0) return std::string(f.zero_text);
  std::string s = FormatFixed(value, f.width, f.decimals);
  // The search always finds something, since FormatFixed returns at least a digit or "?".
  return s.substr(s.find_first_not_of(' '));
}

double CellPage::CellValue(const std::string& text) { return TextToReal(text); }

void CellPage::Walk(GridCursor& cursor, const CellEditorOptions& options) {
  Walk(cursor, options, rows_, columns_);
}

void CellPage::Walk(GridCursor& cursor, const CellEditorOptions& options, int rows, int columns) {
  // Kept because PgUp or PgDn changes `cursor.page` before the texts are checked.
  const int page = cursor.page;
  for (;;) {
    // Cleared on each round, since the flag is still set from the last leave and would otherwise
    // skip the editing.
    cursor.page_left = false;
    while (!cursor.page_left) {
      NormaliseWalk(rows, columns, cursor.row, cursor.column);
      EditCell(cursor.row, cursor.column, at(cursor.row, cursor.column), cursor, options);
    }
    if (cursor.aborted) return;
    // A number the real cannot hold is refused: back to its cell.
    bool refused = false;
    for (int r = 1; r <= rows && !refused; ++r)
      for (int c = 1; c <= columns && !refused; ++c)
        if (at(r, c).dirty && ReadReal(at(r, c).text).kind == rtl::NumberRead::kOutOfRange) {
          cursor.row = r;
          cursor.column = c;
          refused = true;
        }
    if (!refused) return;
    ClickTone();
    // Takes back the page move and the Esc, so the refused leave has no effect except placing the
    // cursor on the bad cell.
    cursor.page = page;
    cursor.escaped = false;
  }
}

}  // namespace kit
