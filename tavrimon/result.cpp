// The result run: checks, weights, the first pass through the pages of the
// chosen method, then paging back and forth until Esc; with the report
// every page of the first pass is also dumped into the method's report file.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "build.h"
#include "kemeny.h"
#include "pc/host_files.h"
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

struct Run {
  Vector W_k{};
  Matrix A_p{};
  float C_star = 0, D_star = 0;
  int dcf = 0;
};
Run run;

const char* name_of(const std::string& s) { return s.c_str(); }

void wait_key() { get_key(); }

// Source-data pages.
void normalised_page();

void Res_AK() {
  Task& t = task();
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
  if (work::metod == 1)
    draw_estimates_table();
  else
    draw_ranks_table();
  con().setcursortype(rtl::CursorType::kNone);
  wait_key();
  sap_file(3, 2 * t.k_k + 7, 4, 77);

  if (work::metod == 1) normalised_page();

  blank_inside();
  put_at(5, 2, " Сравнение критериев : "_cp);
  draw_compare_table();
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 2 * t.k_k + 7, 4, 77);
}

void W_kr() {
  Task& t = task();
  main_window(" Результаты "_cp);
  blank_inside();
  work::Tabl(8, 6, 2, t.k_k, 30, {6});
  put_at(5, 2, "  Веса критериев : "_cp);
  for (int i = 0; i < t.k_k; ++i) {
    printf_at(7 * i + 9, 5, " K%d", i + 1);
    printf_at(7 * i + 9, 7, "%2.3f", static_cast<double>(run.W_k[i]));
  }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 12, 4, 77);
}

// A square table of alternatives with "%1.3f" values, heads at the given offset.
void alternatives_table(const char* heading, const Matrix& m, bool spaced_heads) {
  Task& t = task();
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

void preference_pages() {
  Task& t = task();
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
        int a = t.A_l[p][l], b = t.A_l[p][m];
        printf_at(4 * m + 10, 2 * l + 6, "%s%d ", a > b ? "-" : " ", a != b ? 1 : 0);
      }
    con().setcursortype(rtl::CursorType::kNone);
    wait_key();
    sap_file(3, 2 * t.k_a + 7, 4, 77);
  }
}

void ranking_list(const char* heading, const std::vector<int>& order) {
  Task& t = task();
  blank_inside();
  put_at(5, 3, heading);
  for (int k = 0; k < t.k_a; ++k)
    printf_at(5, k + 5, " %d-ая альтернатива : A%d  %s"_cp.data(), k + 1, order[k],
              name_of(t.A[order[k] - 1]));
}

void ranking_page() {
  Task& t = task();
  Ranking r = rank_alternatives(run.A_p, t.k_a);
  blank_inside();
  put_at(5, 2, " Обработка матрицы потерь : ( I - итерация ) "_cp);
  work::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3, 5});
  for (int i = 0; i < t.k_a; ++i) printf_at(6, 2 * i + 6, "A%d", i + 1);
  for (int j = 0; j < t.k_a; ++j) printf_at(6 * j + 11, 4, "I%d", j + 1);
  for (int k = 0; k < t.k_a; ++k)
    for (int l = 0; l < t.k_a; ++l) {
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

void normalised_cell(int k, int l) {
  printf_at(7 * l + 10, 2 * k + 6, "%1.2f", static_cast<double>(task().Elec.A_pw[k][l]));
}

void edit_normalised() {
  Task& t = task();
  met_el& e = t.Elec;
  int k = 0, l = 0;
  for (;;) {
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
    key = field_key(key, true);
    if (key == 13 || key == kRight) {
      if (++l == t.k_a) {
        l = 0;
        k = (k + 1) % t.k_k;
      }
    } else if (key == kLeft) {
      if (--l < 0) {
        l = t.k_a - 1;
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

void normalised_page() {
  Task& t = task();
  bool first = run.dcf == 0;
  if (first) {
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

// The threshold prompt on screen row 5: asked again until 0..1 (the earlier build takes it once).
float ask_threshold(std::string_view prompt) {
  Saved row(4, 5, 30, 5);
  float v;
  for (;;) {
    std::string text;
    work::write_str(4, 5, 95, prompt);
    work::read_str(16, 3, 95, text, 10);
    v = number_of(text);
    if (build().fernat || (v >= 0 && v <= 1)) break;
  }
  row.restore();
  con().setcursortype(rtl::CursorType::kNone);
  return v;
}

void concordance_page() {
  Task& t = task();
  t.Elec.calcC(run.W_k);
  alternatives_table("  Матрица индексов согласия : "_cp.data(), t.Elec.C, true);
  if (run.dcf == 0) {
    wait_key();
    run.C_star = ask_threshold(" Введите C*:         "_cp);
  }
}

void discordance_page() {
  Task& t = task();
  t.Elec.calcD();
  alternatives_table("  Матрица индексов несогласия : "_cp.data(), t.Elec.D, false);
  if (run.dcf == 0) {
    wait_key();
    run.D_star = ask_threshold(" Введите D*:         "_cp);
  }
}

void rational_set_page() {
  Task& t = task();
  main_window(" Результаты "_cp);
  printf_at(2, 3, "  Множество рациональных решений при условии : C*=%1.2f,D*=%1.2f"_cp.data(),
            static_cast<double>(run.C_star), static_cast<double>(run.D_star));
  int count = 0;
  for (int j = 0; j < t.k_a; ++j)
    if (t.Elec.D_M[j] - run.D_star < -0.0001 && t.Elec.C_M[j] - run.C_star > 0.0001) {
      printf_at(5, 5 + count, "  A%d - %s", j + 1, name_of(t.A[j]));
      ++count;
    }
  if (count == 0) put_at(5, 5, " Таких альтернатив нет ! "_cp);
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, count + 9, 3, 77);
}

// Pages 2..4 of the method.
void method_page(int page) {
  bool el = work::metod == 1;
  if (page == 2) el ? concordance_page() : preference_pages();
  if (page == 3)
    el ? discordance_page() : alternatives_table("  Матрица потерь : "_cp.data(), run.A_p, true);
  if (page == 4) el ? rational_set_page() : ranking_page();
}

void draw_page(int page) {
  if (page == 0)
    Res_AK();
  else if (page == 1)
    W_kr();
  else
    method_page(page);
}

bool creates_report() {
  std::string path = work::host_path(work::FileReport[work::metod == 1 ? 1 : 0]);
  if (path.empty() || pc::files::is_read_only(path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

void Result() {
  Task& t = task();
  bool el = work::metod == 1;
  // Values without a dimensionless form would give no result: refused like bad data.
  if (t.k_k == 0 || t.k_a == 0 || (el ? t.Prov_a_1() : t.Prov_a()) ||
      (el && !t.Elec.can_translate())) {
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
  run.W_k = criterion_weights(t.K_l, t.k_k);
  run.A_p = Matrix{};
  if (!el) run.A_p = loss_matrix(t, run.W_k);
  run.C_star = run.D_star = 0;
  run.dcf = 0;
  status_padded(kPressAnyKey);
  for (int page = 0; page <= 4; ++page) {
    draw_page(page);
    wait_key();
  }
  run.dcf = 1;
  const auto browse = " Esc - выход    PgUp,PgDn - листать"_cp;
  status_padded(browse);
  work::ReportFlag = 0;
  int page = 5;
  for (;;) {
    int key = get_key();
    if (key == 27) break;
    if (key < kExt) continue;
    if (key == kPgUp)
      page = (page == 0 || page == 5) ? 4 : page - 1;
    else if (key == kPgDn)
      page = (page == 4 || page == 5) ? 0 : page + 1;
    if (page == 5) continue;
    bool waits = page == 0 || (!el && (page == 2 || page == 4));
    if (waits) status_padded(kPressAnyKey);
    draw_page(page);
    if (waits) status_padded(browse);
  }
  run.dcf = 0;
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
  saved.restore();
  if (k == 27) return;
  work::ReportFlag = 1;
  Result();
}

}  // namespace tavrimon
