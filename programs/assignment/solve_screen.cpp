// The solver's windows: G with the working matrix and the marks in 20h, W
// with the iteration number, two key waits when W covers G's lower rows.
#include "solve_screen.h"

#include <cstdio>

#include "keyboard.h"
#include "mack_solver.h"
#include "matrix_entry.h"
#include "pc/cp866.h"
#include "program_state.h"
#include "report.h"
#include "text_output.h"

namespace assignment {

using namespace pc::literals;
using wlib::ScreenWindow;

// Runs the solver on the current task and shows its states in a matrix window and a message
// window. The drawing happens inside the callback handed to solve_mack, which also adds a block to
// the report text if there is one and then holds the solver until a key comes. Once it returns,
// the windows close and the trace is written, with the outcome kept in trace_written.
void solve_assignment(const char* trace_name, std::string* report) {
  ProgramState& s = state();
  const Task& task = s.task;
  int n = task.n;
  ScreenWindow* g = wlib::window_open(4, 3, 2 * n + 4, 8 * n + 4);
  window_set_colors(g, 0x70, 0x70, 0x74, 0x4E);
  wlib::window_set_title(g, " Промежуточные результаты "_cp);
  ScreenWindow* w = wlib::window_open(5, 20, 4, 70);
  wlib::window_show(w);
  wlib::window_show(g);
  wlib::window_move(w, 0, 0, 1);
  wlib::window_set_border(w, 1);

  SolveResult r = solve_mack(task, [&](const SolverState& st) {
    // draw_grid starts at the cursor, so it goes back to the corner before each redraw.
    wlib::window_gotoxy(g, 0, 0);
    wlib::window_move(g, 0, 0, 1);
    draw_grid(g, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        int saved = g->color[wlib::kText];
        if (st.assign[i] == j) g->color[wlib::kText] = 0x20;
        wlib::window_print_at(g, 8 * j + 1, 2 * i + 1,
                              cell_text(st.final ? task.cost[i][j] : st.work[i][j]));
        g->color[wlib::kText] = saved;
      }
    char line[64];
    std::snprintf(line, sizeof line,
                  task.opt_mode == kMaximise ? "Maximum = %-7.0f" : "Minimum = %-7.0f",
                  static_cast<double>(st.total));
    // Row 2n+1 is the one just below the grid, which is why this window is one row taller than
    // grid_height gives.
    wlib::window_print_at(g, 1, 2 * n + 1, line);
    wlib::window_clear(w);
    wlib::window_move(w, 0, 0, 1);
    wlib::window_puts(w, iteration_title(st.iteration, st.final));
    // Taken after the drawing, as the report copies the window's cells.
    if (report) *report += report_iteration(g, st.assign, st.iteration, st.final);
    wait_key();
    if (n >= 8) {
      wlib::window_move(g, 0, 0, 1);
      wait_key();
    }
  });
  wlib::window_close(w);
  wlib::window_close(g);
  s.trace_written = write_file(trace_name, dos_text(r.trace));
}

}  // namespace assignment
