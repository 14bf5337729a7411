// The lines of the check commands' reports (see check_reports.h).
#include "check_reports.h"

#include <algorithm>

#include "checks.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

namespace {

// Builds the short reports of the check commands from indicators already stored in the model. Each
// one begins with Start, which sets the title and size and adds a blank line and a heading; the
// result lines follow, with a verdict where there is a critical value to compare with. Only
// CheckCoefficients looks up its critical value itself.
Report Start(std::string_view title, int width, int height, std::string_view heading) {
  Report r(title, width, height);
  r.AddLine("");
  r.AddParagraph(heading);
  return r;
}

}  // namespace

Report CheckAdequacy(const Model& m) {
  Report r = Start("Адекватность модели по критерию Фишера"_cp, 500, 150,
                   "Проверка модели на адекватность по критерию Фишера:"_cp);
  r.AddParagraph("Qr = " + Fixed2(m.Qr) + "  Qe = " + Fixed2(m.Qe) + "  F = " + Fixed2(m.F) +
                 std::string(Relation(m.F, m.Ftab)) + std::string("Fтабл = "_cp) + Fixed2(m.Ftab));
  // F equal to the table value still counts as adequate.
  r.AddLine(m.F >= m.Ftab ? "Вывод: модель является адекватной."_cp
                          : "Вывод: возможно модель недостаточно точная."_cp);
  return r;
}

Report CheckCoefficients(const Model& m) {
  int n = m.n();
  // The height grows by 26 for each factor: 172 for n = 1, 224 for n = 3.
  Report r = Start("Значимость коэффициентов модели"_cp, 450, n * 26 + 146,
                   "Проверка значимости коэффициентов модели:"_cp);
  // Throws std::out_of_range unless N - n - 1 is within 1..8; 8 samples and 2 factors give 5 and
  // so 2.571.
  double tcr = TTableValue(m.N() - n - 1);
  int w = 0;
  for (int k = 0; k <= n; ++k) w = std::max(w, static_cast<int>(Fixed2(m.TValues[k]).size()));
  // A0 is reported only for a one-factor model; with more factors the list starts at A1.
  for (int k = n == 1 ? 0 : 1; k <= n; ++k) {
    std::string digit(1, static_cast<char>('0' + k));
    r.AddLine("Ta" + digit + " = " + Fixed2(m.TValues[k], w) +
              std::string(Relation(m.TValues[k], tcr)) + std::string("Tкр = "_cp) + Fixed2(tcr));
    std::string verdict;
    verdict += "Коэффициент A"_cp;
    verdict += digit + " ";
    // The negation goes in only below the critical value, so equality reads as significant.
    if (m.TValues[k] < tcr) verdict += "не "_cp;
    r.AddParagraph(verdict + std::string("существенно отличается от нуля."_cp));
  }
  return r;
}

Report CheckDetermination(const Model& m) {
  Report r = Start("Коэффициент детерминации модели"_cp, 400, 120,
                   "Расчет коэффициента детерминации модели:"_cp);
  r.AddLine(std::string("R") + kSquared + " = " + Fixed2(m.R2));
  return r;
}

Report ShowElasticity(const Model& m) {
  Report r = Start("Коэффициенты эластичности модели"_cp, 400, 120,
                   "Расчет коэффициентов эластичности модели:"_cp);
  std::string line;
  for (int k = 1; k <= m.n(); ++k)
    line += std::string("Э"_cp) + std::to_string(k) + " = " + Fixed2(m.Elasticities[k]) + "  ";
  r.AddLine(line);
  return r;
}

}  // namespace voradex
