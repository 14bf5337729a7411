// The data grid: a ruled table of objects by features whose cells are typed
// as texts, the cell editor, the walk between cells, and the page of cell
// texts that converts back into reals only the cells a key changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Clears the screen and draws the ruled table for `rows` objects and
// `columns` features. Cell (r, c) starts at column 8c + 4, row 2r + 4.
void DrawGrid(int rows, int columns, std::string_view title, std::string_view column_header,
              std::string_view row_header);

// Writes `value` into its cell in the profile's cell format; ends the line.
void ShowCell(double value, int row, int column);

// One cell's text; `dirty` once a key has changed it.
struct CellText {
  std::string text;
  bool dirty = false;
};

// Where the walk goes after a cell: the indices the editor moved, the page,
// and whether the page (or, with Esc, the whole grid) was left.
struct GridCursor {
  int row = 1;
  int column = 1;
  int page = 1;
  bool page_left = false;
  bool escaped = false;
  bool aborted = false;  // F10, where the editor offers it
};

struct CellEditorOptions {
  bool minus = false;  // "-" is a text character
  bool paging = true;  // PgUp/PgDn leave the page
  bool alt_q = false;  // Alt-Q ends the program (status 0)
  bool f10 = false;    // F10 leaves the page with `aborted` set
  std::size_t cap = 255;
  std::string_view accept;  // the text's characters; empty: digits and "."
};

// The running profile's cell editor options.
CellEditorOptions ProfileCellOptions();

// Edits the text of cell (row, column) at its screen place until a key ends
// the cell; the key's move is reported through `cursor`.
void EditCell(int row, int column, CellText& cell, GridCursor& cursor,
              const CellEditorOptions& options);

// The same editor on a text that starts at screen column `x`, row `y`.
void EditTextAt(int x, int y, CellText& cell, GridCursor& cursor, const CellEditorOptions& options);

// The walk's rules between two cells: past the last row to the top of the
// next column, past the last column to the start of the next row, past both
// back to (1, 1), below 1 stays at 1.
void NormaliseWalk(int rows, int columns, int& row, int& column);

// The cell text of a value: the cell format, leading blanks removed, and the
// profile's zero text for 0.
std::string CellTextOf(double value);

// The texts of one page of cells, built from values and converted back.
class CellPage {
 public:
  CellPage(int rows, int columns) : rows_(rows), columns_(columns), cells_(rows * columns) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  CellText& at(int row, int column) { return cells_[(row - 1) * columns_ + column - 1]; }

  // Texts from `value(r, c)` (1-based), all clean.
  template <class Get>
  void Fill(Get value) {
    for (int r = 1; r <= rows_; ++r)
      for (int c = 1; c <= columns_; ++c) at(r, c) = CellText{CellTextOf(value(r, c)), false};
  }
  // Stores the value of every changed text through `store(r, c, v)` (an empty
  // or non-numeric text gives 0); unchanged cells keep their exact value.
  template <class Set>
  void StoreChanged(Set store) {
    for (int r = 1; r <= rows_; ++r)
      for (int c = 1; c <= columns_; ++c)
        if (at(r, c).dirty) store(r, c, CellValue(at(r, c).text));
  }

  // Walks the page from `cursor` with EditCell until it is left; a changed
  // text holding a number beyond the real's range sounds ClickTone and sends
  // the walk back to its cell (F10's abort leaves at once). The second form
  // walks only the first `rows` x `columns` cells in use.
  void Walk(GridCursor& cursor, const CellEditorOptions& options);
  void Walk(GridCursor& cursor, const CellEditorOptions& options, int rows, int columns);

 private:
  static double CellValue(const std::string& text);
  int rows_, columns_;
  std::vector<CellText> cells_;
};

}  // namespace kit
