// Cell writes, frames and the table grid (see screen.h).
#include "text-window/screen.h"

#include <vector>

#include "pc/machine.h"
#include "text-window/console.h"

namespace text_window {
namespace {

// Draws by storing character and attribute bytes straight into the machine's text page, so the
// console's window and current attribute have no effect on it. Strings and fills go through
// poke_cell; frames and the table grid are built from fills, with later pieces covering earlier
// ones. Of these functions only Window_F changes the console, by setting its window.
void poke_cell(int x, int y, uint8_t ch, uint8_t attr, bool set_char) {
  int off = ((y - 1) * 80 + (x - 1)) * 2;
  // Only the byte offset is checked: column 81 of row 1 gives 160, which is the first cell of row
  // 2.
  if (off < 0 || off >= pc::TextPage::kBytes) return;
  auto& page = pc::machine().text;
  if (set_char) page.poke(off, ch);
  page.poke(off + 1, attr);
}

}  // namespace

void write_str(int x, int y, uint8_t attr, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    poke_cell(x + static_cast<int>(i), y, static_cast<uint8_t>(text[i]), attr, true);
}

void fill_char(int x1, int y1, int x2, int y2, uint8_t atr, uint8_t symb) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) poke_cell(x, y, symb, atr, symb != 0);
}

void Frame(int x1, int y1, int x2, int y2, uint8_t attr, std::string_view border,
           std::string_view title) {
  // Indexes 0 to 7 are read, so a border needs at least eight characters.
  auto b = [&](int i) { return static_cast<uint8_t>(border[i]); };
  fill_char(x1 + 1, y1, x2 - 1, y1, attr, b(1));
  fill_char(x1 + 1, y2, x2 - 1, y2, attr, b(5));
  fill_char(x2, y1 + 1, x2, y2 - 1, attr, b(3));
  fill_char(x1, y1 + 1, x1, y2 - 1, attr, b(7));
  fill_char(x1, y1, x1, y1, attr, b(0));
  fill_char(x2, y1, x2, y1, attr, b(2));
  fill_char(x2, y2, x2, y2, attr, b(4));
  fill_char(x1, y2, x1, y2, attr, b(6));
  if (title.empty()) return;
  int len = static_cast<int>(title.size());
  // Drawn last, over the top line. For columns 1..80 and a title of 10, it starts at column 34.
  write_str(x1 - 1 + (x2 - x1 - len) / 2, y1, attr, title);
}

void Fram_W(int x1, int y1, int x2, int y2, std::string_view border, uint8_t a, uint8_t a1,
            std::string_view s) {
  // The fill covers the border cells too, so it has to come before the frame.
  fill_char(x1, y1, x2, y2, a1, ' ');
  Frame(x1, y1, x2, y2, a, border, s);
}

void Window_F(int x1, int y1, int x2, int y2, std::string_view border, uint8_t a, uint8_t a1,
              std::string_view s) {
  // The window includes the border, so gotoxy(1, 1) is the frame's corner, not the first cell
  // inside.
  con().window(x1, y1, x2, y2);
  Fram_W(x1, y1, x2, y2, border, a, a1, s);
}

void Tabl(int x1, int y1, int Ni, int Nj, uint8_t attr, std::initializer_list<int> widths) {
  // The last width repeats for the columns left over: {10, 5} with four columns becomes 10, 5, 5,
  // 5.
  std::vector<int> w(widths);
  while (static_cast<int>(w.size()) < Nj) w.push_back(w.empty() ? 1 : w.back());
  Tabl(x1, y1, Ni, Nj, attr, w.data());
}

void Tabl(int x1, int y1, int Ni, int Nj, uint8_t attr, const int* widths) {
  std::vector<int> c(Nj + 1);
  c[0] = x1;
  // The 1 is the rule between columns: from column 1, widths 3 and 4 put the rules at 1, 5 and 10.
  for (int i = 1; i <= Nj; ++i) c[i] = c[i - 1] + widths[i - 1] + 1;
  int x2 = c[Nj], y2 = y1 + 2 * Ni;
  auto ch = [](std::string_view s) { return static_cast<uint8_t>(s[0]); };
  fill_char(x1, y1, x2, y1, attr, ch("═"_cp));
  fill_char(x1, y2, x2, y2, attr, ch("═"_cp));
  fill_char(x1, y1, x1, y2, attr, ch("║"_cp));
  fill_char(x2, y1, x2, y2, attr, ch("║"_cp));
  // The sides above run through the corner cells, so the corners come after them.
  fill_char(x1, y1, x1, y1, attr, ch("╔"_cp));
  fill_char(x1, y2, x1, y2, attr, ch("╚"_cp));
  fill_char(x2, y1, x2, y1, attr, ch("╗"_cp));
  fill_char(x2, y2, x2, y2, attr, ch("╝"_cp));
  for (int i = 1; i < Ni; ++i) {
    int y = y1 + 2 * i;
    fill_char(x1, y, x1, y, attr, ch("╟"_cp));
    fill_char(x2, y, x2, y, attr, ch("╢"_cp));
    fill_char(x1 + 1, y, x2 - 1, y, attr, ch("─"_cp));
  }
  for (int i = 1; i < Nj; ++i) {
    fill_char(c[i], y1, c[i], y1, attr, ch("╤"_cp));
    fill_char(c[i], y2, c[i], y2, attr, ch("╧"_cp));
    fill_char(c[i], y1 + 1, c[i], y2 - 1, attr, ch("│"_cp));
  }
  // The vertical rules have just overwritten the horizontal ones where they meet, so the crossings
  // come last.
  for (int i = 1; i < Nj; ++i)
    for (int k = 1; k < Ni; ++k) fill_char(c[i], y1 + 2 * k, c[i], y1 + 2 * k, attr, ch("┼"_cp));
}

}  // namespace text_window
