// The ELECTRE pages of a result run: the dimensionless values with their
// editing, the concordance and discordance pages with the thresholds, and the
// rational set (see result_pages.h).
#include <optional>
#include <string>

#include "build.h"
#include "result_pages.h"
#include "text-window/console.h"
#include "text-window/fields.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {

using text_window::con;
using text_window::sap_file;

// Shows the ELECTRE calculation page by page and takes the user's corrections on the way. The
// dimensionless values in t_.Elec feed the concordance and discordance tables, whose pages store
// the thresholds in run_, and the rational set is drawn from both, so a first run has to go
// through the pages in that order. While browsing_ is set, the pages are redrawn without editing
// or prompts, and the edited values and thresholds stay in force.
void ResultPages::normalised_cell(int k, int l) {
  printf_at(7 * l + 10, 2 * k + 6, "%1.2f", static_cast<double>(t_.Elec.A_pw[k][l]));
}

// Changes only A_pw; the worded estimate stays and fixes the allowed interval.
void ResultPages::edit_normalised() {
  const Task& t = t_;
  met_el& e = t_.Elec;
  int k = 0, l = 0;
  for (;;) {
    // Numeric rows are not editable and are skipped downwards, so a move up into one comes back
    // down, and reaching a numeric last row ends the editing.
    if (e.Type[k] == kNumeric) {
      if (k == t.k_k - 1) return;
      ++k;
      continue;
    }
    int mark = mark_lin::mar_ind(e.A_l_1[k][l]);
    const scale_h& s = mark_lin::Marks[mark < 0 ? 0 : mark];
    status(cformat("Введите оценку из диапозона [%1.2f;%1.2f]  ESC-- запомнить "_cp.data(),
                   static_cast<double>(s.left), static_cast<double>(s.right)));
    int key;
    // The field is offered again with the stored value until the number lies in the mark's
    // interval; for "хор.", 0.63 to 0.80, an entry of 0.85 is dropped. Esc is held to this as
    // well, as the key is looked at only after the loop.
    for (;;) {
      std::string text = cformat("%1.2f", static_cast<double>(e.A_pw[k][l]));
      put_at(7 * l + 10, 2 * k + 6, "    ");
      key = text_window::read_num(7 * l + 10, 2 * k + 6, 30, text, 5);
      float v = number_of(text);
      if (mark_lin::in(mark, v)) {
        e.A_pw[k][l] = v;
        break;
      }
    }
    put_at(7 * l + 10, 2 * k + 6, "    ");
    normalised_cell(k, l);
    key = field_key(key);
    if (!move_in_cells(key, k, l, t.k_k, t.k_a) && key == 27) return;
  }
}

void ResultPages::normalised_page() {
  Task& t = t_;
  const bool first = !browsing_;
  if (first) {
    // Only on the first showing: translate rebuilds A_pw from the texts and would wipe out edited
    // values when the page is browsed again.
    t.Elec.translate();
    if (!build().fernat) status("  Для редактирования -F3  ESC-- далее"_cp);
  }
  blank_inside();
  put_at(5, 2, " Матрица безразмерных оценок : "_cp);
  for (int i = 0; i < t.k_a; ++i) printf_at(7 * i + 10, 4, "A%d", i + 1);
  for (int j = 0; j < t.k_k; ++j) printf_at(4, 2 * j + 6, "K%d", j + 1);
  text_window::Tabl(4, 5, t.k_k + 1, t.k_a + 1, 30, {3, 6});
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l) normalised_cell(k, l);
  // Other keys are ignored here, so the page goes on only after Esc or one round of editing. The
  // earlier build has no such step.
  if (first && !build().fernat) {
    con().setcursortype(rtl::CursorType::kNone);
    for (;;) {
      int key = get_key();
      if (key == 27) break;
      if (key == kF3) {
        edit_normalised();
        break;
      }
    }
  }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 2 * t.k_k + 7, 3, 77);
  status_padded(kPressAnyKey);
  get_key();
}

// The threshold prompt on screen row 5: asked again until it is a number in
// 0..1 (the earlier build takes any number as typed).
float ResultPages::ask_threshold(std::string_view prompt) {
  Saved row(4, 5, 30, 5);
  std::optional<float> v;
  while (!v) {
    // A refused entry is not kept: each new attempt starts with an empty field.
    std::string text;
    text_window::write_str(4, 5, 95, prompt);
    text_window::read_str(16, 3, 95, text, 10);
    v = threshold_of(text, build().fernat);
  }
  row.restore();
  con().setcursortype(rtl::CursorType::kNone);
  return *v;
}

void ResultPages::concordance_page() {
  t_.Elec.calcC(run_.W_k);
  alternatives_table("  Матрица индексов согласия : "_cp.data(), t_.Elec.C, true);
  // The key press gives time to read the table before the prompt covers part of it.
  if (!browsing_) {
    get_key();
    run_.C_star = ask_threshold(" Введите C*:         "_cp);
  }
}

void ResultPages::discordance_page() {
  t_.Elec.calcD();
  alternatives_table("  Матрица индексов несогласия : "_cp.data(), t_.Elec.D, false);
  if (!browsing_) {
    get_key();
    run_.D_star = ask_threshold(" Введите D*:         "_cp);
  }
}

void ResultPages::rational_set_page() {
  main_window(" Результаты "_cp);
  printf_at(2, 3, "  Множество рациональных решений при условии : C*=%1.2f,D*=%1.2f"_cp.data(),
            static_cast<double>(run_.C_star), static_cast<double>(run_.D_star));
  // The set holds indexes from 0, which is why 1 is added for the printed A-number; the name is
  // looked up with the bare index.
  std::vector<int> set = rational_set(t_.Elec, t_.k_a, run_.C_star, run_.D_star);
  int count = static_cast<int>(set.size());
  for (int i = 0; i < count; ++i)
    printf_at(5, 5 + i, "  A%d - %s", set[i] + 1, t_.A[set[i]].c_str());
  if (count == 0) put_at(5, 5, " Таких альтернатив нет ! "_cp);
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, count + 9, 3, 77);
}

}  // namespace tavrimon
