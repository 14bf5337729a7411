// Ranks, estimates and comparison tables (see tables.h).
#include "tables.h"

#include "task.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {

// Draws the rank, estimate and comparison tables from the shared task. Each table function writes
// heads and frame first and then fills the cells through a function for one cell, which can also
// redraw that cell alone. Row k of each table lies on screen row 2 * k + 6.
void draw_ranks_table() {
  const Task& t = task();
  for (int i = 0; i < t.k_a; ++i) printf_at(4 * i + 8, 4, " A%d", i + 1);
  for (int j = 0; j < t.k_k; ++j) printf_at(4, 2 * j + 6, " K%d", j + 1);
  text_window::Tabl(5, 5, t.k_k + 1, t.k_a + 1, 30, {3});
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l) draw_rank(k, l);
}

// Alternative 2 on criterion 1, both counted from 0, lands at column 18, row 8.
void draw_rank(int k, int l) { printf_at(4 * l + 10, 2 * k + 6, "%d", task().A_l[k][l]); }

void draw_estimate_row_heads(int k) {
  const met_el& e = task().Elec;
  // A value outside 0..2 shows entry 2 here and entry 0 for the type, so neither array is read
  // past those entries.
  put_at(10, 2 * k + 6, Ext[e.Extr[k] >= 0 && e.Extr[k] <= 2 ? e.Extr[k] : 2]);
  put_at(15, 2 * k + 6, Typ[e.Type[k] >= 0 && e.Type[k] <= 2 ? e.Type[k] : 0]);
}

void draw_estimates_table() {
  const Task& t = task();
  put_at(9, 4, "Экcт."_cp);
  put_at(15, 4, "Тип"_cp);
  for (int i = 0; i < t.k_a; ++i) printf_at(7 * i + 21, 4, "A%d", i + 1);
  for (int j = 0; j < t.k_k; ++j) {
    printf_at(4, 2 * j + 6, " K%d", j + 1);
    draw_estimate_row_heads(j);
  }
  // The two extra columns hold direction and type, which is why the estimates start at column 19.
  text_window::Tabl(5, 5, t.k_k + 1, t.k_a + 3, 30, {3, 5, 3, 6});
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l) draw_estimate(k, l);
}

void draw_estimate(int k, int l) { put_at(7 * l + 19, 2 * k + 6, task().Elec.A_l_1[k][l]); }

void draw_compare_table() {
  const Task& t = task();
  for (int i = 0; i < t.k_k; ++i) printf_at(6 * i + 8, 4, " K%d", i + 1);
  for (int j = 0; j < t.k_k; ++j) printf_at(4, 2 * j + 6, " K%d", j + 1);
  text_window::Tabl(5, 5, t.k_k + 1, t.k_k + 1, 30, {3, 5});
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_k; ++l) draw_compare(k, l);
}

void draw_compare(int n, int b) {
  if (n == b)
    put_at(6 * b + 10, 2 * n + 6, "▓▓▓"_cp);
  else
    printf_at(6 * b + 10, 2 * n + 6, "%2.1f", static_cast<double>(task().K_l[n][b]));
}

}  // namespace tavrimon
