// The data-entry screens: names and counts, Kemeny-Snell ranks, ELECTRE
// estimates and the comparison of the criteria.
#include <string>

#include "build.h"
#include "screens.h"
#include "tables.h"
#include "task.h"
#include "text-window/console.h"
#include "text-window/fields.h"
#include "text-window/pickers.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {
namespace {

using text_window::con;

// Fills the shared task from the keyboard. Each entry screen saves what it covers, draws its table
// and loops on keys, writing straight into the task; Esc therefore only restores the screen and
// undoes no input. The counts come first: the rank and estimate screens refuse to open without
// both, and the comparison screen without the number of criteria. names_screen serves alternatives
// and criteria alike, told apart by the flag and texts in NamesScreen.
struct NamesScreen {
  bool criteria;
  std::string_view heading, ask, esc_message, letter;
};

// Returns a reference, so names_screen can also set the count through it.
int16_t& count_of(bool criteria) { return criteria ? task().k_k : task().k_a; }

// The count picker; Esc gives two with its message.
int pick_count(const NamesScreen& s) {
  status(s.ask);
  int c = text_window::G_Menu(40, 4, 6, 127, 15, kol, 1);
  if (c == 0) {
    message(s.esc_message);
    return 2;
  }
  // Menu positions start at 1 and the smallest count is 2: position 1 gives 2 and position 6 gives
  // 7, the upper limit decode_task accepts.
  return c + 1;
}

void show_names(const NamesScreen& s) {
  Task& t = task();
  int n = count_of(s.criteria);
  put_at(38, 2, "    ");
  printf_at(38, 2, ": %d", n);
  // Clears the old list first, or names beyond a smaller new count would stay on screen.
  text_window::fill_char(3, 7, 78, 22, 30, ' ');
  for (int i = 0; i < n; ++i)
    printf_at(5, i + 5, " %s%d -  %s", std::string(s.letter).c_str(), i + 1,
              (s.criteria ? t.K[i] : t.A[i]).c_str());
}

void names_screen(const NamesScreen& s) {
  Task& t = task();
  Saved saved = save_screen();
  main_window("");
  put_at(5, 2, s.heading);
  // On a first visit the count is set directly, in the task and in its ELECTRE part, which must
  // agree. Later changes by Tab go through new_K or new_A.
  if (count_of(s.criteria) == 0) {
    int n = pick_count(s);
    count_of(s.criteria) = static_cast<int16_t>(n);
    (s.criteria ? t.Elec.k_k1 : t.Elec.k_a1) = static_cast<int16_t>(n);
  }
  printf_at(38, 2, ":  %d", count_of(s.criteria));
  for (int i = 0; i < count_of(s.criteria); ++i)
    printf_at(5, i + 5, " %s%d -  %s", std::string(s.letter).c_str(), i + 1,
              (s.criteria ? t.K[i] : t.A[i]).c_str());
  const auto edit_status = " Esc-сохранить  Tab-ввод количества альтернатив"_cp;
  status(edit_status);
  int i = 0;
  for (;;) {
    // The field edits the task's own string, so the name is already stored whichever key ends the
    // input.
    std::string& name = s.criteria ? t.K[i] : t.A[i];
    int k = text_window::read_str(12, i + 5, 30, name, 30);
    int n = count_of(s.criteria);
    if (k == 13 || k == 80) {
      if (i < n - 1) ++i;
    } else if (k == 72) {
      if (i > 0) --i;
    } else if (k == 9) {
      int c = pick_count(s);
      if (s.criteria)
        t.new_K(c);
      else
        t.new_A(c);
      show_names(s);
      status(edit_status);
      // The old row may no longer exist: from index 4 of five names, a new count of 3 would leave
      // the field outside the list.
      i = 0;
    } else if (k == 27) {
      saved.restore();
      return;
    }
  }
}

bool need_counts() {
  if (task().k_k == 0 || task().k_a == 0) {
    message(" Введите количество критериев  и альтернатив ! "_cp);
    return false;
  }
  return true;
}

// Here k is the criterion (row) and l the alternative (column). Up and Down stop at the edges,
// while Left and Right run on through the rows and wrap around the table.
void LPR_A0() {
  if (!need_counts()) return;
  Task& t = task();
  Saved saved = save_rows_2_25();
  main_window("");
  status(" Esc-сохранить  ENTER-ввод значений "_cp);
  put_at(5, 2, " Введите ранжирование альтернатив по критериям : "_cp);
  draw_ranks_table();
  con().setcursortype(rtl::CursorType::kNormal);
  int k = 0, l = 0;
  for (;;) {
    con().gotoxy(4 * l + 10, 2 * k + 6);
    int key = get_key();
    if (key == kUp) {
      if (k > 0) --k;
    } else if (key == kDown) {
      if (k < t.k_k - 1) ++k;
    } else if (key == kLeft) {
      // With 4 criteria and 3 alternatives, Left from row 0, column 0 goes to row 3, column 2.
      if (l > 0) {
        --l;
      } else {
        l = t.k_a - 1;
        k = k > 0 ? k - 1 : t.k_k - 1;
      }
    } else if (key == kRight) {
      if (l < t.k_a - 1) {
        ++l;
      } else {
        l = 0;
        k = k < t.k_k - 1 ? k + 1 : 0;
      }
    } else if (key == 13 || key == ' ') {
      Saved row(8, 6, 40, 6);
      mrang().set_count(t.k_a);
      int r = mrang().activate();
      // Leaving the menu without a choice stores 0, which also clears a rank set earlier.
      t.A_l[k][l] = static_cast<int16_t>(r > 0 ? r : 0);
      row.restore();
      draw_rank(k, l);
      con().setcursortype(rtl::CursorType::kNormal);
    } else if (key == 27) {
      saved.restore();
      return;
    }
  }
}

void estimates_status(int type) {
  if (type == kNumeric)
    status(" Esc-сохранить  ,  F1 - экстремум , F2 - тип                                    "_cp);
  else
    status(" Esc-сохранить  ,  F2 - тип(лингв./числ.)  , F3 - ввод значений                  "_cp);
}

// Positions 1 and 2 become kMin and kMax; without a choice the direction stays as it was.
void ask_direction(int k) {
  met_el& e = task().Elec;
  int c = text_window::W_Menu(13, k + 9, 2, 127, 15, text_window::kMenuBorder, "", Ext);
  if (c > 0) e.Extr[k] = static_cast<int16_t>(c - 1);
}

// Numeric cells are edited in place as soon as the cursor reaches them. Worded cells only wait for
// a key and get their text from the F3 menu, so a stored worded estimate is one of the menu's
// marks.
void LPR_A1() {
  if (!need_counts()) return;
  Task& t = task();
  met_el& e = t.Elec;
  Saved saved = save_rows_2_25();
  main_window("");
  con().setcursortype(rtl::CursorType::kNormal);
  put_at(5, 2, " Введите оценки альтернатив по критериям : "_cp);
  draw_estimates_table();
  int k = 0, l = 0;
  // Yes/no is the last type, so a menu of two leaves it out for the earlier build.
  const int types = build().fernat ? 2 : 3;
  for (;;) {
    estimates_status(e.Type[k]);
    int key;
    if (e.Type[k] == kNumeric) {
      key = field_key(text_window::read_num(7 * l + 19, 2 * k + 6, 30, e.A_l_1[k][l], 6));
    } else {
      con().gotoxy(7 * l + 19, 2 * k + 6);
      key = get_key();
    }
    // The loop restarts after a move because the new row may be of another type, which changes
    // both the help line and the way of input.
    if (move_in_cells(key, k, l, t.k_k, t.k_a)) continue;
    if (key == 27) {
      saved.restore();
      return;
    } else if (key == kF1 && e.Type[k] == kNumeric) {
      ask_direction(k);
      draw_estimate_row_heads(k);
    } else if (key == kF2 || key == kF5) {
      int c = text_window::W_Menu(13, k + 9, types, 127, 15, text_window::kMenuBorder, "", TypeKr);
      if (c > 0) {
        e.Type[k] = static_cast<int16_t>(c - 1);
        // A direction has meaning for numbers alone, so other types reset it. A criterion turned
        // numeric is asked for one at once, unless it already has it.
        if (e.Type[k] != kNumeric)
          e.Extr[k] = kUnset;
        else if (e.Extr[k] == kUnset)
          ask_direction(k);
        draw_estimate_row_heads(k);
        // Estimates of one type do not suit another, so the row is emptied; this happens even if
        // the same type is picked again.
        for (int j = 0; j < t.k_a; ++j) {
          e.A_l_1[k][j].clear();
          put_at(7 * j + 19, 2 * k + 6, "      ");
        }
      }
    } else if (key == kF3 && e.Type[k] != kNumeric) {
      int c;
      // Menu positions start at 1: the two yes/no choices ask locen_val for 5 and 6, the five
      // graded ones for 0 to 4.
      if (e.Type[k] == kYesNo) {
        c = text_window::W_Menu(10, 9, 2, 127, 15, text_window::kMenuBorder, "", yn_ocen);
        if (c > 0) e.A_l_1[k][l] = std::string(locen_val(4 + c));
      } else {
        c = text_window::W_Menu(10, 9, 5, 127, 15, text_window::kMenuBorder, "", ocen);
        if (c > 0) e.A_l_1[k][l] = std::string(locen_val(c - 1));
      }
      if (c > 0) {
        put_at(7 * l + 19, 2 * k + 6, "      ");
        draw_estimate(k, l);
      }
    }
  }
}

}  // namespace

void W_A() {
  names_screen({false, " Количество альтернатив"_cp, " Введите количество альтернатив"_cp,
                " Количество альтернатив : 2 "_cp, "A"});
}

void W_K() {
  names_screen({true, " Количество критериев"_cp, " Введите количество критериев "_cp,
                " Количество критериев : 2 "_cp, "K"});
}

void LPR_A() {
  if (text_window::metod == 1)
    LPR_A1();
  else
    LPR_A0();
}

// Only cells above the diagonal can be reached: n < b holds throughout, and each choice is
// mirrored below. The moves start from at least two criteria, which is the smallest count
// pick_count gives.
void LPR_K() {
  Task& t = task();
  if (t.k_k == 0) {
    message(" Введите количество критериев ! "_cp);
    return;
  }
  Saved saved = save_screen();
  main_window("");
  status(" Esc-сохранить  ENTER-ввод значений"_cp);
  put_at(5, 2, " Введите предпочтения по критериям : "_cp);
  draw_compare_table();
  con().setcursortype(rtl::CursorType::kNormal);
  const int last = t.k_k - 1;
  int n = 0, b = 1;
  for (;;) {
    con().gotoxy(6 * b + 10, 2 * n + 6);
    int key = get_key();
    if (key == kUp) {
      if (n > 0) --n;
    } else if (key == kDown) {
      // Allowed only while the cell below is still above the diagonal: from (0, 2) to (1, 2), but
      // not from (0, 1).
      if (b > n + 1) ++n;
    } else if (key == kLeft) {
      if (b - 1 > n) {
        --b;
      } else if (n > 0) {
        b = n;
        --n;
      } else {
        // Left from the first cell wraps to the last one; with 4 criteria (0, 1) goes to (2, 3).
        n = last - 1;
        b = last;
      }
    } else if (key == kRight) {
      if (b < last) {
        // The next row is entered at its first cell right of the diagonal; when there is no such
        // row, the cursor returns to (0, 1).
        ++b;
      } else if (n + 2 <= last) {
        ++n;
        b = n + 1;
      } else {
        n = 0;
        b = 1;
      }
    } else if (key == 13 || key == ' ') {
      Saved row(8, 6, 40, 6);
      int g = mkr_ocen().activate();
      // Positions 1 to 5 become -1, -0.5, 0, 0.5 and 1, the values decode_task allows. Leaving the
      // menu gives 0, the same as position 3.
      float v = g > 0 ? static_cast<float>(g) / 2 - 1.5f : 0;
      t.K_l[n][b] = v;
      row.restore();
      // The opposite cell takes the opposite sign, which decode_task demands on reading; the test
      // for 0 avoids a negative zero.
      t.K_l[b][n] = v == 0 ? 0 : -v;
      put_at(6 * b + 10, 2 * n + 6, "    ");
      draw_compare(n, b);
      put_at(6 * n + 10, 2 * b + 6, "    ");
      draw_compare(b, n);
      con().setcursortype(rtl::CursorType::kNormal);
    } else if (key == 27) {
      saved.restore();
      return;
    }
  }
}

}  // namespace tavrimon
