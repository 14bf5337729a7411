// The lines of the build report (see build_report.h).
#include "build_report.h"

#include <algorithm>
#include <array>

#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

namespace {

// Formats a built model as report text without changing the model. Each helper returns one part,
// and ReportBuildResults joins them in reading order. The table and the equations measure their
// formatted numbers before writing anything, so columns line up in a fixed-pitch font. Frame
// characters are single CP866 bytes, which lets string lengths and indexes stand for screen
// columns.
constexpr char kVertical = '\xB3', kHorizontal = '\xC4';
constexpr char kUpperLeft = '\xDA', kUpperRight = '\xBF', kLowerLeft = '\xC0', kLowerRight = '\xD9';

// One character per index, so it is right for 0..9 only.
char Digit(int i) { return static_cast<char>('0' + i); }

}  // namespace

std::vector<std::string> ReportDataTable(const Model& m) {
  int n = m.n(), N = m.N();
  std::array<int, kColumns> w{};
  for (int c = 0; c <= n; ++c) {
    size_t longest = 0;
    for (int j = 0; j < N; ++j) longest = std::max(longest, Fixed2(m.ModelValues[j][c]).size());
    // The extra one is a leading blank between neighbouring columns: a longest text of 5
    // characters gives width 6.
    w[c] = static_cast<int>(longest) + 1;
  }
  // Columns 0 and 1 come right after a bar and a blank, so they drop the leading blank.
  w[0] -= 1;
  if (n >= 1) w[1] -= 1;
  auto blanks = [&](int c) { return std::string(w[c], ' '); };

  // The 5 blanks match the row's "N1", blank, bar, blank; the 4 match the blank, two bars and
  // blank after y. With w[0] = 5 the y lands at index 7, the middle of cells 5..9.
  std::string h = std::string(5, ' ') + blanks(0) + std::string(4, ' ');
  h[w[0] / 2 + 6 - 1] = 'y';
  std::string t = std::string("   ") + kUpperLeft + kHorizontal + blanks(0) + kHorizontal +
                  kUpperRight + kUpperLeft + kHorizontal;
  std::string u = std::string("   ") + kLowerLeft + kHorizontal + blanks(0) + kHorizontal +
                  kLowerRight + kLowerLeft + kHorizontal;
  for (int c = 1; c <= n; ++c) {
    // Must be taken before h grows, as it counts from the old end. With 14 characters so far and
    // width 6, p is 18: x goes to 17 and its digit to 18, inside the cell 14..19.
    size_t p = w[c] / 2 + h.size() + 1;
    h += blanks(c) + ' ';
    h[p - 1] = 'x';
    h[p] = Digit(c);
    t += blanks(c) + ' ';
    u += blanks(c) + ' ';
  }
  // The last separator blank gives way to a dash, which puts the corner above the closing bar of
  // the rows.
  t.pop_back();
  u.pop_back();
  t += std::string{kHorizontal, kUpperRight};
  u += std::string{kHorizontal, kLowerRight};

  std::vector<std::string> lines{h, t};
  for (int j = 1; j <= N; ++j) {
    std::string row = "N" + std::to_string(j);
    // A two-digit number takes the place of the padding blank, so rows 1..99 keep the same start.
    row += j <= 9 ? std::string{' ', kVertical, ' '} : std::string{kVertical, ' '};
    for (int c = 0; c <= n; ++c) {
      row += Fixed2(m.ModelValues[j - 1][c], w[c]);
      row += c == 0 ? std::string{' ', kVertical, kVertical, ' '} : std::string(" ");
    }
    row += kVertical;
    lines.push_back(row);
  }
  lines.push_back(u);
  return lines;
}

std::vector<std::string> ReportNormalEquations(const Model& m) {
  int n = m.n();
  // One column more than the data table: column 0 is the right-hand side and column j + 1
  // multiplies Aj, so n factors use columns 0..n + 1.
  std::array<int, kColumns + 1> w{};
  for (int j = 0; j <= n + 1; ++j) {
    size_t longest = 0;
    for (int i = 0; i <= n; ++i) longest = std::max(longest, Fixed2(m.NormalMatrix[i][j]).size());
    w[j] = static_cast<int>(longest) + 1;
  }
  std::vector<std::string> lines;
  for (int i = 0; i <= n; ++i) {
    std::string line;
    for (int j = 0; j <= n; ++j) {
      line += Fixed2(m.NormalMatrix[i][j + 1], w[j + 1]);
      line += kMiddleDot;
      line += 'A';
      line += Digit(j);
      if (j < n) line += " +";
    }
    line += " =" + Fixed2(m.NormalMatrix[i][0], w[0]);
    lines.push_back(line);
  }
  return lines;
}

std::string ReportCoefficients(const Model& m) {
  std::string line;
  for (int i = 0; i <= m.n(); ++i)
    line += std::string("A") + Digit(i) + " = " + Fixed2(m.Coefficients[i]) + "  ";
  return line;
}

std::string ReportEquation(const Model& m) {
  std::string line = "Y =";
  for (int i = 0; i <= m.n(); ++i) {
    // The sign becomes the operator and the magnitude follows: coefficients 3 and -2 read as 3
    // minus 2 times X1, not as plus -2.
    double a = m.Coefficients[i];
    if (a < 0)
      line += " - " + Fixed2(-a);
    else
      line += (i == 0 ? " " : " + ") + Fixed2(a);
    if (i > 0) line += std::string{kMiddleDot, 'X', Digit(i)};
  }
  return line;
}

Report ReportBuildResults(const Model& m) {
  Report r("Результаты построения модели"_cp, 600, 300);
  r.AddParagraph("Заданные статистические данные модели:"_cp);
  for (const auto& line : ReportDataTable(m)) r.AddLine(line);
  r.AddLine("");
  r.AddParagraph("Результаты проверки линейной зависимости:"_cp);
  r.AddLine(std::string("Коэффициент корреляции: R = "_cp) + Fixed2(m.R));
  // Compares the stored values, not their formatted texts, so two numbers that print alike may
  // still show > or <.
  std::string rel = m.StatR > m.TabR ? " >" : m.StatR < m.TabR ? " <" : " =";
  // "Fтабл" and "Tтабл" begin with a Latin letter.
  if (m.n() > 1)
    r.AddLine(std::string("Проверка по критерию Фишера: F = "_cp) + Fixed2(m.StatR) + rel +
              std::string(" Fтабл = "_cp) + Fixed2(m.TabR));
  else
    r.AddLine(std::string("Проверка по критерию Стьюдента: T = "_cp) + Fixed2(m.StatR) + rel +
              std::string(" Tтабл = "_cp) + Fixed2(m.TabR));
  // Equality counts as no proof of dependence: only a strictly greater statistic gives the first
  // conclusion.
  r.AddParagraph(m.StatR > m.TabR ? "Вывод: есть линейная зависимость."_cp
                                  : "Вывод: возможно зависимость отсутствует или нелинейна."_cp);
  r.AddParagraph("Полученная система уравнений для определения коэффициентов модели:"_cp);
  for (const auto& line : ReportNormalEquations(m)) r.AddLine(line);
  r.AddLine("");
  r.AddParagraph("Вычисленные значения коэффициентов модели:"_cp);
  r.AddLine(ReportCoefficients(m));
  r.AddLine("");
  r.AddParagraph("Полученное уравнение модели:"_cp);
  r.AddLine(ReportEquation(m));
  return r;
}

}  // namespace voradex
