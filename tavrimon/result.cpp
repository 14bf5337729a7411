// The result run's screens: the first pass through the pages of the chosen
// method, then paging back and forth until Esc; with the report every page of
// the first pass is also dumped into the method's report file. What the pages
// show is computed in result_run and the method modules.
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "build.h"
#include "kemeny.h"
#include "result_run.h"
#include "screens.h"
#include "tables.h"
#include "task.h"
#include "ui.h"
#include "work/console.h"
#include "work/fields.h"
#include "work/report.h"
#include "work/screen.h"

namespace tavrimon {
namespace {

using work::con;
using work::sap_file;

// Runs the five result pages of the chosen method and then lets the user page through them. Result
// checks the task, saves the screen, creates the report file if asked and makes a ResultRun;
// ResultPages draws from the task and that run. In the first pass pages 0 to 4 must come in order,
// since the ELECTRE pages 2 and 3 ask for the thresholds that page 4 uses. Result0 and Result1 are
// the ways in and differ in ReportFlag, which is back to 0 when Result returns.
const char* name_of(const std::string& s) { return s.c_str(); }

void wait_key() { get_key(); }

// The pages of one run. The first pass computes and asks (the ELECTRE
// editing and thresholds); while browsing the pages only redraw.
class ResultPages {
 public:
  ResultPages(Task& t, ResultRun& run, bool electre) : t_(t), run_(run), el_(electre) {}
  void draw(int page);
  void end_first_pass() { browsing_ = true; }

 private:
  void Res_AK();
  void W_kr();
  void alternatives_table(const char* heading, const Matrix& m, bool spaced_heads);
  void preference_pages();
  void ranking_list(const char* heading, const std::vector<int>& order);
  void ranking_page();
  void normalised_cell(int k, int l);
  void edit_normalised();
  void normalised_page();
  float ask_threshold(std::string_view prompt);
  void concordance_page();
  void discordance_page();
  void rational_set_page();

  // Held by reference, so drawing a page can change the caller's task and run: edited cells land
  // in t_.Elec and the thresholds in run_.
  Task& t_;
  ResultRun& run_;
  const bool el_;
  // False in the first pass; once true, the ELECTRE pages skip translating, editing and asking.
  bool browsing_ = false;
};

// Source-data pages.
void ResultPages::Res_AK() {
  const Task& t = t_;
  main_window(" Исходные данные "_cp);
  blank_inside();
  put_at(5, 2, " Количество альтернатив "_cp);
  con().cprintf("   : %d", t.k_a);
  for (int i = 0; i < t.k_a; ++i) printf_at(5, i + 5, " A%d-%s", i + 1, name_of(t.A[i]));
  sap_file(3, t.k_a + 8, 4, 77);
  wait_key();

  blank_inside();
  put_at(5, 2, " Количество критериев "_cp);
  con().cprintf("  : %d", t.k_k);
  for (int i = 0; i < t.k_k; ++i) printf_at(5, i + 5, " K%d-%s", i + 1, name_of(t.K[i]));
  sap_file(3, t.k_k + 8, 4, 77);
  wait_key();

  blank_inside();
  put_at(5, 2, " Оценки альтернатив  : "_cp);
  if (el_)
    draw_estimates_table();
  else
    draw_ranks_table();
  con().setcursortype(rtl::CursorType::kNone);
  wait_key();
  sap_file(3, 2 * t.k_k + 7, 4, 77);

  if (el_) normalised_page();

  blank_inside();
  put_at(5, 2, " Сравнение критериев : "_cp);
  draw_compare_table();
  con().setcursortype(rtl::CursorType::kNone);
  // No wait after the last table: Result waits after each page of the first pass, and while
  // browsing its loop holds the screen by reading the next key.
  sap_file(3, 2 * t.k_k + 7, 4, 77);
}

void ResultPages::W_kr() {
  const Task& t = t_;
  main_window(" Результаты "_cp);
  blank_inside();
  work::Tabl(8, 6, 2, t.k_k, 30, {6});
  put_at(5, 2, "  Веса критериев : "_cp);
  for (int i = 0; i < t.k_k; ++i) {
    printf_at(7 * i + 9, 5, " K%d", i + 1);
    printf_at(7 * i + 9, 7, "%2.3f", static_cast<double>(run_.W_k[i]));
  }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 12, 4, 77);
}

// A square table of alternatives with "%1.3f" values, heads at the given offset.
void ResultPages::alternatives_table(const char* heading, const Matrix& m, bool spaced_heads) {
  const Task& t = t_;
  blank_inside();
  work::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3, 5});
  put_at(5, 2, heading);
  for (int i = 0; i < t.k_a; ++i) printf_at(6, 2 * i + 6, "A%d", i + 1);
  for (int j = 0; j < t.k_a; ++j) {
    if (spaced_heads)
      printf_at(6 * j + 11, 4, " A%d", j + 1);
    else
      printf_at(6 * j + 12, 4, "A%d", j + 1);
  }
  // Row k, column l: A2 against A3 (k = 1, l = 2) is printed at column 22, row 8. The diagonal is
  // filled, as an alternative isn't compared with itself.
  for (int k = 0; k < t.k_a; ++k)
    for (int l = 0; l < t.k_a; ++l) {
      if (k == l)
        put_at(6 * l + 10, 2 * k + 6, "▓▓▓▓▓"_cp);
      else
        printf_at(6 * l + 10, 2 * k + 6, "%1.3f", static_cast<double>(m[k][l]));
    }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 2 * t.k_a + 7, 4, 77);
}

// --- Kemeny-Snell pages.

void ResultPages::preference_pages() {
  const Task& t = t_;
  // One table per criterion, each with its own wait, so this page asks for keys even while
  // browsing.
  for (int p = 0; p < t.k_k; ++p) {
    blank_inside();
    work::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3});
    printf_at(3, 2, " Бинарные предпочтения по критерию K%d  %s"_cp.data(), p + 1, name_of(t.K[p]));
    for (int j = 0; j < t.k_a; ++j) printf_at(6, 2 * j + 6, "A%d", j + 1);
    for (int k = 0; k < t.k_a; ++k) printf_at(4 * k + 11, 4, "A%d", k + 1);
    for (int l = 0; l < t.k_a; ++l)
      for (int m = 0; m < t.k_a; ++m) {
        if (l == m) {
          put_at(4 * m + 10, 2 * l + 6, "▓▓▓"_cp);
          continue;
        }
        // The sign shows which number is greater: 3 against 1 prints -1, 1 against 3 prints 1, and
        // equal numbers print 0.
        int a = t.A_l[p][l], b = t.A_l[p][m];
        printf_at(4 * m + 10, 2 * l + 6, "%s%d ", a > b ? "-" : " ", a != b ? 1 : 0);
      }
    con().setcursortype(rtl::CursorType::kNone);
    wait_key();
    sap_file(3, 2 * t.k_a + 7, 4, 77);
  }
}

void ResultPages::ranking_list(const char* heading, const std::vector<int>& order) {
  const Task& t = t_;
  blank_inside();
  put_at(5, 3, heading);
  // `order` holds alternative numbers from 1, hence the -1 when indexing t.A.
  for (int k = 0; k < t.k_a; ++k)
    printf_at(5, k + 5, " %d-ая альтернатива : A%d  %s"_cp.data(), k + 1, order[k],
              name_of(t.A[order[k] - 1]));
}

void ResultPages::ranking_page() {
  const Task& t = t_;
  // Worked out again at every drawing from the loss matrix; the three screens below share this one
  // result.
  Ranking r = rank_alternatives(run_.A_p, t.k_a);
  blank_inside();
  put_at(5, 2, " Обработка матрицы потерь : ( I - итерация ) "_cp);
  work::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3, 5});
  for (int i = 0; i < t.k_a; ++i) printf_at(6, 2 * i + 6, "A%d", i + 1);
  for (int j = 0; j < t.k_a; ++j) printf_at(6 * j + 11, 4, "I%d", j + 1);
  for (int k = 0; k < t.k_a; ++k)
    for (int l = 0; l < t.k_a; ++l) {
      // Iterations run across and alternatives down; a negative sum is shown as a filled cell, not
      // as a number.
      if (r.sums[k][l] < 0)
        put_at(6 * k + 10, 2 * l + 6, "▓▓▓▓▓"_cp);
      else
        printf_at(6 * k + 10, 2 * l + 6, "%1.3f", static_cast<double>(r.sums[k][l]));
    }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 2 * t.k_a + 7, 4, 77);
  wait_key();
  ranking_list(" Предварительное ранжирование альтернатив : "_cp.data(), r.preliminary);
  wait_key();
  sap_file(3, t.k_a + 8, 4, 77);
  ranking_list(" Окончательное ранжирование альтернатив : "_cp.data(), r.final_order);
  sap_file(3, t.k_a + 8, 4, 77);
}

// --- ELECTRE pages.

void ResultPages::normalised_cell(int k, int l) {
  printf_at(7 * l + 10, 2 * k + 6, "%1.2f", static_cast<double>(t_.Elec.A_pw[k][l]));
}

void ResultPages::edit_normalised() {
  const Task& t = t_;
  met_el& e = t_.Elec;
  int k = 0, l = 0;
  for (;;) {
    // Rows of numeric criteria aren't edited: the cursor drops to the next row, and if there is
    // none, editing ends.
    if (e.Type[k] == kNumeric) {
      if (k == t.k_k - 1) return;
      ++k;
      continue;
    }
    int mark = mark_lin::mar_ind(e.A_l_1[k][l]);
    // A negative mark shows the bounds of the first scale entry, while the check below still gets
    // the mark itself.
    const scale_h& s = mark_lin::Marks[mark < 0 ? 0 : mark];
    status(cformat("Введите оценку из диапозона [%1.2f;%1.2f]  ESC-- запомнить "_cp.data(),
                   static_cast<double>(s.left), static_cast<double>(s.right)));
    int key;
    // The value is checked before the key is looked at, so even Esc leaves the editor only once
    // the field holds a number in the range; a refused entry starts again from the stored value.
    for (;;) {
      std::string text = cformat("%1.2f", static_cast<double>(e.A_pw[k][l]));
      put_at(7 * l + 10, 2 * k + 6, "    ");
      key = work::read_num(7 * l + 10, 2 * k + 6, 30, text, 5);
      float v = number_of(text);
      if (mark_lin::in(mark, v)) {
        e.A_pw[k][l] = v;
        break;
      }
    }
    put_at(7 * l + 10, 2 * k + 6, "    ");
    normalised_cell(k, l);
    key = field_key(key);
    if (key == 13 || key == kRight) {
      if (++l == t.k_a) {
        l = 0;
        k = (k + 1) % t.k_k;
      }
    } else if (key == kLeft) {
      if (--l < 0) {
        l = t.k_a - 1;
        // Adding t.k_k keeps the remainder from going negative: from k = 0 with five criteria this
        // gives 4.
        k = (k + t.k_k - 1) % t.k_k;
      }
    } else if (key == kUp) {
      if (k > 0) --k;
    } else if (key == kDown) {
      if (k < t.k_k - 1) ++k;
    } else if (key == 27) {
      return;
    }
  }
}

void ResultPages::normalised_page() {
  Task& t = t_;
  const bool first = !browsing_;
  if (first) {
    // Done once, in the first pass; browsing redraws the matrix as the user left it.
    t.Elec.translate();
    if (!build().fernat) status("  Для редактирования -F3  ESC-- далее"_cp);
  }
  blank_inside();
  put_at(5, 2, " Матрица безразмерных оценок : "_cp);
  for (int i = 0; i < t.k_a; ++i) printf_at(7 * i + 10, 4, "A%d", i + 1);
  for (int j = 0; j < t.k_k; ++j) printf_at(4, 2 * j + 6, "K%d", j + 1);
  work::Tabl(4, 5, t.k_k + 1, t.k_a + 1, 30, {3, 6});
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l) normalised_cell(k, l);
  if (first && !build().fernat) {
    con().setcursortype(rtl::CursorType::kNone);
    // Only Esc or F3 gets out of this loop; after editing, the page still goes on to the dump and
    // the last wait.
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
  wait_key();
}

// The threshold prompt on screen row 5: asked again until it is a number in
// 0..1 (the earlier build takes any number as typed).
float ResultPages::ask_threshold(std::string_view prompt) {
  // The prompt covers part of the table, so the cells under it are saved and put back before the
  // page goes on.
  Saved row(4, 5, 30, 5);
  std::optional<float> v;
  while (!v) {
    std::string text;
    work::write_str(4, 5, 95, prompt);
    work::read_str(16, 3, 95, text, 10);
    v = threshold_of(text, build().fernat);
  }
  row.restore();
  con().setcursortype(rtl::CursorType::kNone);
  return *v;
}

void ResultPages::concordance_page() {
  // Recomputed at each drawing, before the table reads Elec.C; the threshold is asked once and
  // stays in run_ for page 4.
  t_.Elec.calcC(run_.W_k);
  alternatives_table("  Матрица индексов согласия : "_cp.data(), t_.Elec.C, true);
  if (!browsing_) {
    wait_key();
    run_.C_star = ask_threshold(" Введите C*:         "_cp);
  }
}

void ResultPages::discordance_page() {
  t_.Elec.calcD();
  alternatives_table("  Матрица индексов несогласия : "_cp.data(), t_.Elec.D, false);
  if (!browsing_) {
    wait_key();
    run_.D_star = ask_threshold(" Введите D*:         "_cp);
  }
}

void ResultPages::rational_set_page() {
  main_window(" Результаты "_cp);
  printf_at(2, 3, "  Множество рациональных решений при условии : C*=%1.2f,D*=%1.2f"_cp.data(),
            static_cast<double>(run_.C_star), static_cast<double>(run_.D_star));
  // The set holds indexes from 0, unlike the orders given to ranking_list, so 1 is added for the
  // printed number.
  std::vector<int> set = rational_set(t_.Elec, t_.k_a, run_.C_star, run_.D_star);
  int count = static_cast<int>(set.size());
  for (int i = 0; i < count; ++i)
    printf_at(5, 5 + i, "  A%d - %s", set[i] + 1, name_of(t_.A[set[i]]));
  if (count == 0) put_at(5, 5, " Таких альтернатив нет ! "_cp);
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, count + 9, 3, 77);
}

// Pages 0 and 1, then 2..4 of the method.
void ResultPages::draw(int page) {
  switch (page) {
    case 0:
      return Res_AK();
    case 1:
      return W_kr();
    case 2:
      return el_ ? concordance_page() : preference_pages();
    case 3:
      return el_ ? discordance_page()
                 : alternatives_table("  Матрица потерь : "_cp.data(), run_.A_p, true);
    default:
      return el_ ? rational_set_page() : ranking_page();
  }
}

bool creates_report() {
  std::string path = work::host_path(work::FileReport[work::metod == 1 ? 1 : 0]);
  // O_TRUNC empties an earlier report of that name at the start of the run; a failed close counts
  // as a failure too.
  int fd = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

void Result() {
  Task& t = task();
  const bool el = work::metod == 1;
  if (!task_runs(t, el)) {
    message(kBadData);
    work::ReportFlag = 0;
    return;
  }
  Saved saved = save_screen();
  con().setcursortype(rtl::CursorType::kNone);
  if (work::ReportFlag == 1 && !creates_report()) {
    message("Ошибка создания файла отчета."_cp);
    work::ReportFlag = 0;
    saved.restore();
    return;
  }
  ResultRun run = start_run(t, el);
  ResultPages pages(t, run, el);
  status_padded(kPressAnyKey);
  for (int page = 0; page <= 4; ++page) {
    pages.draw(page);
    wait_key();
  }
  pages.end_first_pass();
  const auto browse = " Esc - выход    PgUp,PgDn - листать"_cp;
  status_padded(browse);
  work::ReportFlag = 0;
  // No page is chosen yet: the last page of the first pass stays on the screen until PgUp or PgDn.
  int page = kNoPage;
  for (;;) {
    int key = get_key();
    if (key == 27) break;
    // Plain keys are ignored; a special key other than PgUp and PgDn redraws the current page, if
    // there is one.
    if (key < kExt) continue;
    if (key == kPgUp || key == kPgDn) page = turn_page(page, key == kPgDn);
    if (page == kNoPage) continue;
    // These pages have several screens with waits of their own, so the status line asks for a key
    // while they are drawn and then goes back to the paging hint.
    bool waits = page == 0 || (!el && (page == 2 || page == 4));
    if (waits) status_padded(kPressAnyKey);
    pages.draw(page);
    if (waits) status_padded(browse);
  }
  con().setcursortype(rtl::CursorType::kNone);
  saved.restore();
}

}  // namespace

void Result0() {
  work::ReportFlag = 0;
  Result();
}

void Result1() {
  std::string& name = work::FileReport[work::metod == 1 ? 1 : 0];
  Saved saved = save_rows_2_25();
  work::Window_F(18, 11, 62, 13, work::kBoxBorder, 31, 31, " Введите имя файла отчета "_cp);
  status(" Esc - выход, Enter - ввод данных "_cp);
  int k = work::read_str(2, 2, 30, name, 40);
  // Restored before the Esc test, so the prompt is gone either way and Result saves a screen
  // without it.
  saved.restore();
  if (k == 27) return;
  work::ReportFlag = 1;
  Result();
}

}  // namespace tavrimon
