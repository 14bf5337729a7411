// Lines of the decision report, formatted as the run time's printf would in
// the C locale, into strings of any length.
#include "decision_report.h"

#include <charconv>
#include <cmath>

#include "pc/cp866.h"
#include "task_records.h"
#include "task_text.h"

using namespace pc::literals;

namespace kvordesk {

namespace {

// "% W.Pf" (blank sign) or "%W.Pf": fixed point, right-aligned in `width`.
std::string fixed(double v, int precision, int width = 0, bool blankSign = true) {
  // The longest finite double has 309 digits before the point, so with a sign, the point and the
  // three decimals used at most here the text stays under 400 characters. That is why the error
  // code in r goes unread.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
  std::string s(buf, r.ptr);
  // The sign bit is tested instead of v < 0 because to_chars writes negative zero as "-0.000",
  // which already fills the sign column. The blank goes in before the padding and so counts
  // towards width: 0.5 with precision 3 and width 8 becomes "0.500", then " 0.500", then two more
  // blanks in front.
  if (blankSign && !std::signbit(v)) s.insert(s.begin(), ' ');
  // A number longer than width is kept whole and pushes the rest of its row to the right; nothing
  // is cut.
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

std::string num(int i) { return std::to_string(i); }

std::string labelPart(std::string_view label) {
  return label.empty() ? std::string() : " - " + std::string(label);
}

std::string cp(std::string_view s) { return std::string(s); }

}  // namespace

std::vector<std::string> decisionReport(const TKvor& k) {
  const int n = k.numKrit, m = k.numAlt, u = k.numUsl;
  std::vector<std::string> out;
  auto line = [&](std::string s) { out.push_back(std::move(s)); };
  auto blank = [&] { out.emplace_back(); };
  // Each heading after the first adds 8 characters, the cell width that matrix uses, so headings
  // and columns advance together. S1 is written whatever m is.
  auto altHeader = [&] {
    std::string h = "        S1";
    for (int l = 2; l <= m; ++l) h += "      S" + num(l);
    line(h);
  };
  // The first index of these arrays is the condition, then criterion, then alternative, so one
  // call prints the page of condition c.
  auto matrix = [&](const float(&a)[9][9][9], int c) {
    for (int j = 0; j < n; ++j) {
      std::string s = " K" + num(j + 1) + " ";
      for (int l = 0; l < m; ++l) s += fixed(a[c][j][l], 3, 8);
      line(s);
    }
  };
  KritRef krit = kritRecord(n);

  line(cp("ИСХОДНЫЕ ДАННЫЕ"_cp));
  blank();
  line(cp("Альтернативы:"_cp));
  blank();
  for (int i = 0; i < m; ++i) line(" A" + num(i + 1) + labelPart(text(initTextAlt.Txt[i])));
  blank();
  line(cp("Критерии:"_cp));
  blank();
  // When krit.n is zero the criteria are listed without labels. A non-zero naprKrit prints as max,
  // zero as min.
  for (int j = 0; j < n; ++j)
    line(" K" + num(j + 1) + (krit.n ? labelPart(text(krit.Txt[j])) : std::string()) +
         cp("; кванта - "_cp) + fixed(k.kvKrit[j], 2) + "; " + (k.naprKrit[j] ? "max" : "min"));
  blank();
  line(cp("Матрица бинарных предпочтений ЛПР:"_cp));
  blank();
  std::string h = "      K1";
  for (int i = 2; i <= n; ++i) h += "  K" + num(i);
  line(h);
  for (int r = 0; r < n; ++r) {
    std::string s = " K" + num(r + 1) + " ";
    // One blank plus a three-character cell such as "0.5" makes 4 characters, matching the step of
    // the K headings above.
    for (int i = 0; i < n; ++i) s += " " + fixed(k.Lpr[r][i], 1, 3, false);
    line(s);
  }
  blank();
  line(cp("Условия:"_cp));
  blank();
  // Probabilities appear only for method 0 with more than one condition; in other cases the line
  // ends after the label.
  for (int c = 0; c < u; ++c)
    line(" U" + num(c + 1) + labelPart(text(initTextUsl.Txt[c])) +
         (k.Ocen == 0 && u > 1 ? "; P" + num(c + 1) + " = " + fixed(k.verUsl[c], 3) : ""));
  blank();
  line(cp("Оценки альтернатив по критериям"_cp));
  blank();
  for (int c = 0; c < u; ++c) {
    // With a single condition an empty line stands in for the heading, so the number of lines
    // stays the same.
    line(u == 1 ? std::string() : cp("для варианта внешних условий U"_cp) + num(c + 1) + ":");
    blank();
    altHeader();
    matrix(k.Alt, c);
    blank();
  }
  blank();
  line(cp("РЕШЕНИЕ ЗАДАЧИ"_cp));
  blank();
  line(cp("Веса критериев, исходя из системы предпочтений ЛПР:"_cp));
  blank();
  for (int j = 0; j < n; ++j) line(" V1" + num(j + 1) + " = " + fixed(k.V1[j], 3));
  blank();
  // V1 is printed once because it has no condition index, while V2, W, P, E and Q are repeated for
  // each condition.
  for (int c = 0; c < u; ++c) {
    line(u == 1 ? cp("Расчет комплексных оценок:"_cp)
                : cp("Расчет комплексных оценок для варианта внешних условий U"_cp) + num(c + 1) +
                      ":");
    blank();
    line(cp("Веса критериев, исходя из разброса их значений:"_cp));
    blank();
    for (int j = 0; j < n; ++j) line(" V2" + num(j + 1) + " = " + fixed(k.V2[c][j], 3));
    blank();
    line(cp("Усредненные веса критериев:"_cp));
    blank();
    for (int j = 0; j < n; ++j) line(" W" + num(j + 1) + " = " + fixed(k.W[c][j], 3));
    blank();
    line(cp("Матрица безразмерных оценок альтернатив:"_cp));
    blank();
    altHeader();
    matrix(k.P, c);
    blank();
    line(cp("Матрица взвешенных оценок альтернатив:"_cp));
    blank();
    altHeader();
    matrix(k.E, c);
    blank();
    line(cp("Обобщенные скалярные оценки альтернатив:"_cp));
    blank();
    // Q is indexed by alternative first and condition second, the reverse of V2 and W.
    for (int l = 0; l < m; ++l) line(" Q" + num(l + 1) + " = " + fixed(k.Q[l][c], 3));
    blank();
  }
  blank();
  blank();
  // A comparison across conditions needs at least two of them; the Z values and the final choice
  // below are printed in either case.
  if (u > 1) {
    line(cp("Расчет комплексных оценок в диапазоне условий:"_cp));
    blank();
    line(cp("Обобщенные скалярные оценки в диапазоне условий:"_cp));
    blank();
    std::string hu = "       U1";
    for (int c = 2; c <= u; ++c) hu += "     U" + num(c);
    line(hu);
    for (int l = 0; l < m; ++l) {
      std::string s = " S" + num(l + 1) + " ";
      for (int c = 0; c < u; ++c) s += fixed(k.Q[l][c], 3, 7);
      line(s);
    }
    blank();
    // Only the heading depends on the method. A value outside 0 to 3 prints none, and the blank
    // line still follows.
    switch (k.Ocen) {
      case 0:
        line(cp("Вероятности внешних условий известны:"_cp));
        break;
      case 1:
        line(cp("Критерий Лапласа:"_cp));
        break;
      case 2:
        line(cp("Критерий Вальда:"_cp));
        break;
      case 3:
        line(cp("Критерий Гурвица:"_cp));
        break;
      default:
        break;
    }
    blank();
  }
  line(cp("Средние обобщенные скалярные оценки:"_cp));
  blank();
  for (int l = 0; l < m; ++l) line(" Z" + num(l + 1) + " = " + fixed(k.Z[l], 3));
  blank();
  blank();
  line(cp("Рациональное решение:"_cp));
  blank();
  // Zrat is a zero-based index while the report counts from 1: Zrat = 2 prints A3 together with
  // Z[2].
  line(cp("  Альтернатива A"_cp) + num(k.Zrat + 1) + " (Zrat = " + fixed(k.Z[k.Zrat], 3, 0, false) +
       ")");
  return out;
}

}  // namespace kvordesk
