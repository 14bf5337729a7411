// The results box, and the class number prompt with the class box over it.
#include "results_screen.h"

#include <string>

#include "box.h"
#include "c_format.h"
#include "colours.h"
#include "input_window.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "results_text.h"
#include "video.h"

namespace smo {

using namespace pc::literals;

namespace {

// Standard output at the cursor: the characters keep the cells' colours.
void put_at(int x, int y, std::string_view text) {
  auto& page = pc::machine().text;
  page.set_cursor(x, y);
  for (char c : text) page.teletype(static_cast<uint8_t>(c));
}

// The result goes to c_format as a C string, so `cp` must be followed by a NUL; a slice cut from
// the middle of a longer text would print on past its end.
const char* z(std::string_view cp) { return cp.data(); }

// `number` counts from 1 and must lie between 1 and the class count, because it indexes the arrays
// unchecked: class 2 reads element 1. The box covers the prompt until a key is pressed.
void class_view(int number, const ClassResults& k) {
  const size_t i = number - 1;
  Box box;
  box.Crd = {3, 2, 75, 22};
  box.activate();
  put_at(10, 5, c_format(z("            Характеристики заявок %d-го типа"_cp), number));
  const std::string lines[] = {
      c_format(z("   Среднее время ожидания в очереди (W)         %.3g"_cp), k.Mas_w[i]),
      c_format(z("   Среднее время пребывания в системе (T)       %.3g"_cp), k.Mas_t[i]),
      c_format(z("   Среднее число задач в системе (K)            %.3g"_cp), k.Mas_k[i]),
      c_format(z("   Среднее число задач на обслуживании (S)      %.3g"_cp), k.Mas_s[i]),
      c_format(z("   Среднее число задач в очереди (Q)            %.3g"_cp), k.Mas_q[i]),
      c_format(z("   Пропускная способность системы (GAMMA)       %.3g"_cp), k.Mas_gam[i]),
  };
  // put_at leaves the cells' colours alone, so the text is written first and rows 5 to 18 are
  // coloured afterwards by the chatr loop.
  int row = 7;
  for (const std::string& l : lines) put_at(11, row++, l);
  for (int y = 5; y <= 18; ++y) chatr(9, y, 60, col.CWb);
  print_help(padded(" Enter Просмотр результатов моделирования. ESC Выход"_cp, 74));
  getsc();
}

}  // namespace

// The first three parameters take rows 5 to 7 and further ones go on from row 8. One row stays
// empty before the characteristics, so they start at row 9 for type 1 and at row 12 for type 5,
// which has six parameter lines.
uint8_t www(int type, const Inputs& in, const Results& r, ResultsFile& file) {
  Box box;
  box.Crd = {3, 2, 75, 22};
  box.activate();
  int row = 8;
  if (type == 6 || type == 7) {
    print(10, 5, col.CWb, "    Характеристики для заявок всех типов "_cp);
  } else {
    const auto params = parameter_lines(type, in);
    for (size_t i = 0; i < params.size(); ++i) {
      if (i < 3) {
        print(10, 5 + static_cast<int>(i), col.CWb, params[i]);
      } else {
        print(10, row++, col.CWb, params[i]);
      }
    }
  }
  ++row;
  for (const std::string& line : characteristic_lines(type, r)) print(11, row++, col.CWb, line);
  // Written before the key is awaited, so the file has the block whichever key closes the screen.
  file.append(www_block(type, r));
  print_help(padded("        Просмотр результатов моделирования. ESC Выход."_cp, 74));
  return getsc();
}

void print_priority(int type, const ClassResults& k) {
  const int count = static_cast<int>(k.Mas_w.size());
  for (;;) {
    Box prompt;
    prompt.Crd = {22, 8, 56, 14};
    prompt.activate();
    print(26, 10, col.CLW, " Номер приоритета:"_cp);
    std::optional<int> n = read_number_in_range(
        count,
        c_format(z(" Должно быть не более %d элементов. Нажмите клавишу для повторения ввода."_cp),
                 count),
        [] { print_help(padded(" Enter Просмотр результатов моделирования. ESC Выход"_cp, 80)); });
    if (n) class_view(*n, k);
    // With `flag` at 1 the prompt is closed before the wait below. Type 7 ends here; type 6 goes
    // on to read a key, where Esc ends the dialog and another key opens a new prompt.
    if (flag == 1) {
      prompt.close();
      if (type == 7) return;
    }
    if (getsc() == key::kEsc) return;
  }
}

}  // namespace smo
