// The pages common to both methods and the Kemeny-Snell pages (see
// result_pages.h).
#include "result_pages.h"

#include <array>
#include <string>
#include <string_view>

#include "kemeny.h"
#include "tables.h"
#include "text-window/console.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {

using text_window::con;
using text_window::sap_file;

// Pages 0 and 1, then 2..4 of the method.
void ResultPages::draw(int page) {
  // Pages 0 and 1 serve both methods, and el_ picks the drawing for the rest. The default branch
  // stands for page 4, the highest number that Result and turn_page pass in.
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

namespace {

// A page of names: the heading with the count after it, then " A1-name" (or
// K) a line; dumped, then a key.
void names_page(std::string_view heading, const char* count, char letter,
                const std::array<std::string, kSize>& names, int n) {
  blank_inside();
  put_at(5, 2, heading);
  con().cprintf(count, n);
  // Names start on row 5, one to a row, so three names fill rows 5 to 7.
  for (int i = 0; i < n; ++i) printf_at(5, i + 5, " %c%d-%s", letter, i + 1, names[i].c_str());
  sap_file(3, n + 8, 4, 77);
  get_key();
}

}  // namespace

// Source-data pages.
void ResultPages::Res_AK() {
  const Task& t = t_;
  main_window(" Исходные данные "_cp);
  // Each names page waits for its own key, so the alternatives can be read before the criteria
  // replace them.
  names_page(" Количество альтернатив "_cp, "   : %d", 'A', t.A, t.k_a);
  names_page(" Количество критериев "_cp, "  : %d", 'K', t.K, t.k_k);

  blank_inside();
  put_at(5, 2, " Оценки альтернатив  : "_cp);
  // ELECTRE works from typed estimates and Kemeny-Snell from ranks, so the same heading stands
  // over two different tables.
  if (el_)
    draw_estimates_table();
  else
    draw_ranks_table();
  con().setcursortype(rtl::CursorType::kNone);
  get_key();
  sap_file(3, 2 * t.k_k + 7, 4, 77);

  // The normalised values belong to ELECTRE only and come between the estimates and the
  // comparisons.
  if (el_) normalised_page();

  blank_inside();
  put_at(5, 2, " Сравнение критериев : "_cp);
  draw_compare_table();
  con().setcursortype(rtl::CursorType::kNone);
  // No key is read after this last table, because Result reads one after each page of the first
  // pass and waits for the next key while browsing.
  sap_file(3, 2 * t.k_k + 7, 4, 77);
}

void ResultPages::W_kr() {
  const Task& t = t_;
  main_window(" Результаты "_cp);
  blank_inside();
  text_window::Tabl(8, 6, 2, t.k_k, 30, {6});
  put_at(5, 2, "  Веса критериев : "_cp);
  // Cells are 6 wide and step by 7, which leaves one column between them: K1 stands at column 9,
  // K2 at 16 and K3 at 23.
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
  text_window::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3, 5});
  put_at(5, 2, heading);
  for (int i = 0; i < t.k_a; ++i) printf_at(6, 2 * i + 6, "A%d", i + 1);
  for (int j = 0; j < t.k_a; ++j) {
    // Both forms put the letter A at column 6 * j + 12; the spaced one also writes a blank before
    // it.
    if (spaced_heads)
      printf_at(6 * j + 11, 4, " A%d", j + 1);
    else
      printf_at(6 * j + 12, 4, "A%d", j + 1);
  }
  for (int k = 0; k < t.k_a; ++k)
    for (int l = 0; l < t.k_a; ++l) {
      // An alternative is not compared with itself, so the diagonal is shaded. The shade is five
      // characters wide, the same as a value such as 1.250.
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
  // Each criterion gets its own table and its own key, so this one page number covers k_k screens.
  for (int p = 0; p < t.k_k; ++p) {
    blank_inside();
    text_window::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3});
    printf_at(3, 2, " Бинарные предпочтения по критерию K%d  %s"_cp.data(), p + 1, t.K[p].c_str());
    for (int j = 0; j < t.k_a; ++j) printf_at(6, 2 * j + 6, "A%d", j + 1);
    for (int k = 0; k < t.k_a; ++k) printf_at(4 * k + 11, 4, "A%d", k + 1);
    for (int l = 0; l < t.k_a; ++l)
      for (int m = 0; m < t.k_a; ++m) {
        if (l == m) {
          put_at(4 * m + 10, 2 * l + 6, "▓▓▓"_cp);
          continue;
        }
        // The row alternative scores 1 when its rank is better, -1 when it is worse and 0 on a
        // tie. Ranks 1 and 2 for A1 and A2 print 1 in row A1 and -1 in row A2.
        int a = t.A_l[p][l], b = t.A_l[p][m];
        printf_at(4 * m + 10, 2 * l + 6, "%s%d ", a > b ? "-" : " ", a != b ? 1 : 0);
      }
    con().setcursortype(rtl::CursorType::kNone);
    get_key();
    sap_file(3, 2 * t.k_a + 7, 4, 77);
  }
}

void ResultPages::ranking_list(const char* heading, const std::vector<int>& order) {
  const Task& t = t_;
  blank_inside();
  put_at(5, 3, heading);
  // The order holds 1-based numbers, which suit the printed label but need 1 taken off to index
  // the names.
  for (int k = 0; k < t.k_a; ++k)
    printf_at(5, k + 5, " %d-ая альтернатива : A%d  %s"_cp.data(), k + 1, order[k],
              t.A[order[k] - 1].c_str());
}

void ResultPages::ranking_page() {
  const Task& t = t_;
  // The ranking is worked out again on every draw from the loss matrix of the run, so it needs no
  // place in ResultRun.
  Ranking r = rank_alternatives(run_.A_p, t.k_a);
  blank_inside();
  put_at(5, 2, " Обработка матрицы потерь : ( I - итерация ) "_cp);
  text_window::Tabl(6, 5, t.k_a + 1, t.k_a + 1, 30, {3, 5});
  for (int i = 0; i < t.k_a; ++i) printf_at(6, 2 * i + 6, "A%d", i + 1);
  for (int j = 0; j < t.k_a; ++j) printf_at(6 * j + 11, 4, "I%d", j + 1);
  // Here k is the column, one for each iteration, and l the row, one for each alternative.
  for (int k = 0; k < t.k_a; ++k)
    for (int l = 0; l < t.k_a; ++l) {
      // A negative sum is the -1 that rank_alternatives leaves for an alternative placed in an
      // earlier iteration. Its row is shaded from then on, so each column has one more shaded cell
      // than the column before.
      if (r.sums[k][l] < 0)
        put_at(6 * k + 10, 2 * l + 6, "▓▓▓▓▓"_cp);
      else
        printf_at(6 * k + 10, 2 * l + 6, "%1.3f", static_cast<double>(r.sums[k][l]));
    }
  con().setcursortype(rtl::CursorType::kNone);
  sap_file(3, 2 * t.k_a + 7, 4, 77);
  // The table and the preliminary list each wait for a key before the next screen covers them; the
  // final list leaves the wait to Result.
  get_key();
  ranking_list(" Предварительное ранжирование альтернатив : "_cp.data(), r.preliminary);
  get_key();
  sap_file(3, t.k_a + 8, 4, 77);
  ranking_list(" Окончательное ранжирование альтернатив : "_cp.data(), r.final_order);
  sap_file(3, t.k_a + 8, 4, 77);
}

}  // namespace tavrimon
