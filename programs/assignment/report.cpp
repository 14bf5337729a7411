// The Report actions: solving on screen, into "report.doc" in the data
// directory, to the printer, and the hand-over of the trace to the
// demonstration program.
#include "report.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "keyboard.h"
#include "menu_bar.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "program_state.h"
#include "solve_screen.h"
#include "text_output.h"

namespace assignment {

using namespace pc::literals;

// Builds the report text and runs the report actions. Display, file and printer each run
// solve_assignment; the latter two pass it a string that begins with the title box and the source
// window and gains a block for each state shown, then convert the whole with dos_text and send it
// out. These three need data_present and set solved, which together with trace_written lets the
// demonstration action replace this process with the program find_demo returns.
std::string iteration_title(int iteration, bool final) {
  if (final) return std::string("Окончательное решение"_cp);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%-2i", "Итерация N "_cp.data(), iteration);
  return buf;
}

std::string report_title_box() {
  std::string pad(19, ' ');
  std::string rule;
  // The 24 strokes match the width of the title line between its borders, blanks included.
  for (int i = 0; i < 24; ++i) rule += "═"_cp;
  return "\n" + pad + std::string("╔"_cp) + rule + std::string("╗"_cp) + "\n" + pad +
         std::string("║ Результаты оптимизации ║"_cp) + "\n" + pad + std::string("╚"_cp) + rule +
         std::string("╝"_cp) + "\n\n\n";
}

std::string report_source_window(wlib::ScreenWindow* win) { return wlib::window_dump(win) + "\n"; }

std::string assignment_pairs(const std::vector<int>& assign) {
  std::string out;
  char buf[32];
  // Rows and columns are counted from 1 in the text: assign {1, 0} gives (1, 2)-(2, 1), with no
  // hyphen after the last pair.
  for (size_t i = 0; i < assign.size(); ++i) {
    std::snprintf(buf, sizeof buf, i + 1 < assign.size() ? "(%-i, %-i)-" : "(%-i, %-i)",
                  static_cast<int>(i) + 1, assign[i] + 1);
    out += buf;
  }
  return out + "\n\n\n";
}

std::string report_iteration(wlib::ScreenWindow* win, const std::vector<int>& assign, int iteration,
                             bool final) {
  return iteration_title(iteration, final) + "\n" + wlib::window_dump(win) + "\n" +
         assignment_pairs(assign);
}

namespace {

// Copies the cells of the source window, so that window has to be open when this runs.
std::string report_text_start() {
  std::string r = report_title_box();
  r += report_source_window(state().source_window);
  return r;
}

std::string data_path(const std::string& name) {
  const std::string& dir = state().data_dir;
  return dir + "/" + name;
}

// A file this system can start: a native program or a script. A DOS
// program of that name cannot be, and the menu goes on.
bool startable(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char head[4] = {};
  size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  const bool native = n == 4 && head[0] == '\x7f' && std::string_view(head + 1, 3) == "ELF";
  return native || (n >= 2 && head[0] == '#' && head[1] == '!');
}

// Finds the demonstration program as DOS did: the current directory, then
// every directory of PATH.
std::string find_demo() {
  std::vector<std::string> dirs{"."};
  if (const char* path = std::getenv("PATH")) {
    std::string p = path;
    size_t a = 0;
    for (;;) {
      // Empty entries are kept: "a::b" gives a, an empty name and b, and the empty one is searched
      // as the current directory below.
      size_t b = p.find(':', a);
      dirs.push_back(p.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) break;
      a = b + 1;
    }
  }
  for (auto& d : dirs) {
    for (const char* name : {"vpk.exe", "vpk"}) {
      std::string f = (d.empty() ? std::string(".") : d) + "/" + name;
      // With ec, a path that cannot be examined counts as no file instead of throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(f, ec) && ::access(f.c_str(), X_OK) == 0 && startable(f))
        return f;
    }
  }
  return {};
}

}  // namespace

void report_display(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.data_present) return;
  solve_assignment(kTraceName, nullptr);
  s.solved = true;
}

void report_file(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.data_present) return;
  std::string path = data_path("report.doc");
  // Checked before solving, because the solve waits for a key at every state and its text would
  // then have nowhere to go.
  if (!can_create(path)) {
    show_open_failure("report.doc");
    return;
  }
  std::string text = report_text_start();
  solve_assignment(kTraceName, &text);
  s.solved = true;
  write_file(path, dos_text(text));
}

void report_printer(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.data_present) return;
  wlib::ScreenWindow* q = wlib::window_open(30, 13, 5, 35);
  set_all_colors(q, 0x4F);
  wlib::window_show(q);
  wlib::window_puts(q, "  Подготовте принтер к работе."_cp);
  wlib::window_putc(q, '\n');
  wlib::window_puts(q, "    < SPACE >  продолжить"_cp);
  wlib::window_putc(q, '\n');
  wlib::window_puts(q, "    < ESC >    отказ"_cp);
  int k;
  do k = wait_key();
  while (k != wlib::key::kEsc && k != wlib::key::kSpace);
  wlib::window_close(q);
  if (k == wlib::key::kEsc || !printer_ready()) return;
  std::string text = report_text_start();
  solve_assignment(kTraceName, &text);
  s.solved = true;
  write_printer(dos_text(text));
}

void report_demo(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  // Needs a solution newer than the last change of the task, a dimension of at most 5, and a trace
  // that was written.
  if (!s.data_present || !s.solved || s.task.n > 5 || !s.trace_written) return;
  // Searched while the screen is still held, so a missing program simply returns to the menu.
  std::string prog = find_demo();
  if (prog.empty()) return;
  pc::machine().front_end()->finish(pc::machine(), 0);
  // execv takes non-const char pointers ending in null; arg1 must match kTraceName, the file the
  // solve wrote.
  char arg0[] = "vpk";
  char arg1[] = "vpq.rep";
  char* argv[] = {arg0, arg1, nullptr};
  ::execv(prog.c_str(), argv);
  // Found and executable a moment ago, yet not started: the screen is given
  // back already, so the program ends.
  pc::exit_program(1);
}

}  // namespace assignment
