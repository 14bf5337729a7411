// Screens of express analysis, scalarization and domination, with their
// threshold, list and weight prompts.
#include "procedures.h"

#include <string>
#include <vector>

#include "label_grid.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/fields.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"
#include "solvers.h"

namespace mcchoice {
using namespace pc::literals;

namespace {

void Pause() {
  kit::GotoXY(1, 24);
  kit::WaitAnyKey();
}

// A notice in the kit's style: the text centred in the frame's 40 columns.
void Notice(std::string_view text) {
  // The line is 7 blanks, 40 columns of text and 1 blank, 48 in all. Text over 40 characters is
  // cut; one of 30 gets (40 - 30) / 2 = 5 more blanks before it.
  std::string line(7, ' ');
  std::size_t room = 40, len = text.size() < room ? text.size() : room;
  line += std::string((room - len) / 2, ' ');
  line += text.substr(0, len);
  line.resize(48, ' ');
  kit::ShowNotice(line);
}

// FaultKind::None shows nothing, so a result without a fault may be passed too. An overflow may
// carry criterion 0, and its message leaves the number out.
void ShowFault(const Fault& f) {
  std::string k("К"_cp);
  k += std::to_string(f.criterion);
  switch (f.kind) {
    case FaultKind::ZeroMax:
      Notice(std::string("Максимум по критерию "_cp) + k + std::string(" равен нулю"_cp));
      break;
    case FaultKind::ZeroMin:
    case FaultKind::ZeroEstimate:
      Notice(std::string("Оценка по критерию "_cp) + k + std::string(" равна нулю"_cp));
      break;
    case FaultKind::ZeroMean:
      Notice(std::string("Среднее по критерию "_cp) + k + std::string(" равно нулю"_cp));
      break;
    case FaultKind::ZeroDimless:
      Notice(std::string("Безразмерная оценка по "_cp) + k + std::string(" равна нулю"_cp));
      break;
    case FaultKind::Overflow:
      Notice("Слишком большие числа: переполнение"_cp);
      break;
    case FaultKind::None:
      break;
  }
}

// False on Esc.
bool ReadThreshold(double& t) {
  // The field's place is remembered, so a rejected entry is edited again on the same spot with its
  // text kept.
  int x0 = kit::WhereX(), y0 = kit::WhereY();
  std::string text;
  for (;;) {
    t = 0;
    if (kit::ReadNumberText(x0, y0, text) == kit::FieldEnd::kEsc) {
      kit::WriteLn();
      return false;
    }
    auto v = kit::ParseReal(text);
    // Both ends are excluded: 0 and 1 are refused like unreadable text, and the field simply opens
    // again.
    if (v && *v > 0 && *v < 1) {
      t = *v;
      kit::WriteLn();
      return true;
    }
  }
}

// One list entry; `back` on Esc, `menu` on F10 (no new line then).
void ReadListNumber(int lo, int hi, int& value, bool& back, bool& menu) {
  int x0 = kit::WhereX(), y0 = kit::WhereY();
  std::string text;
  for (;;) {
    kit::RealFieldOptions digits;
    digits.point = false;
    digits.f10 = true;
    kit::FieldEnd end = kit::ReadNumberText(x0, y0, text, digits);
    // F10 returns before the conversion, so `value` keeps what it held.
    if (end == kit::FieldEnd::kF10) {
      menu = true;
      return;
    }
    value = 0;
    // Stops growing once past 9999, so a long run of digits cannot overflow: "123456" goes 1234,
    // 12345, then 10000, which is still above any valid number.
    for (char c : text) value = value > 9999 ? 10000 : value * 10 + (c - '0');
    if (end == kit::FieldEnd::kEsc) back = true;
    // 0 or an empty field is let through as the end of the list, and Esc leaves whatever was
    // typed; other numbers outside lo..hi are asked for again.
    if ((lo <= value && value <= hi) || back || value == 0) break;
  }
  kit::WriteLn();
}

// Expects the cursor on the line below the abandoned prompt: blanks that prompt and ends at the
// start of the line above it, where the previous entry is asked for again.
void StepBack() {
  kit::GotoXY(1, kit::WhereY() - 1);
  kit::Write(std::string(33, ' '));
  kit::GotoXY(1, kit::WhereY() - 1);
}

// The chosen alternatives; empty when the menu was asked for.
std::vector<int> ReadAlternativeList(int nAlt, bool& menu) {
  kit::ClrScr();
  kit::WriteLn("Вводите номера альтернатив для анализа"_cp);
  int x = kit::WhereX(), y = kit::WhereY();
  kit::GotoXY(1, 24);
  kit::Write("Конец списка - <Ввод>, возврат - ESC, меню - F10"_cp);
  kit::GotoXY(x, y);
  // Entries are kept from index 1; slot 0 is unused.
  int L[kMaxAlt + 1] = {};
  int entry = 1;
  while (entry <= kMaxAlt) {
    kit::Write("? ");
    bool back = false;
    ReadListNumber(1, nAlt, L[entry], back, menu);
    if (menu) return {};
    if (back) {
      // Esc on the first entry has nothing to go back to, so it counts as a request for the menu.
      if (entry == 1) {
        menu = true;
        return {};
      }
      StepBack();
      --entry;
      continue;
    }
    // `entry` stays on the slot of the 0, which the copy below leaves out: typing 3, 5, 0 ends
    // with entry 3 and the list {3, 5}.
    if (L[entry] == 0) break;
    ++entry;
  }
  // The list has room for eight; a ninth entry ends it as a 0 would.
  return std::vector<int>(L + 1, L + entry);
}

void ShowMatrix(const Matrix& m, int rows, int cols) {
  for (int i = 1; i <= rows; ++i)
    for (int c = 1; c <= cols; ++c) ShowValue(m[i - 1][c - 1], i, c);
}

}  // namespace

void ExpressAnalysis(const Task& t) {
  kit::ClrScr();
  kit::Write("Введите пороговое значение вероятности: "_cp);
  double threshold;
  if (!ReadThreshold(threshold)) return;
  ExpressResult r;
  // The table is drawn only after the calculation succeeds; a fault notice appears over the prompt
  // screen.
  if (Fault f = Express(t, threshold, r)) return ShowFault(f);
  auto rows = Names("К"_cp, t.nCrit);
  // Two rows follow the criteria, for the complex estimates and for the asterisks. Both labels are
  // two characters wide, as the frame requires.
  rows.push_back("Pc");
  rows.push_back("  ");
  DrawLabelGrid(t.nCrit + 2, t.nAlt, "Вероятности достижения частных целей и комплексные оценки"_cp,
                "АЛЬТЕРНАТИВЫ"_cp, "КРИТЕРИИ"_cp, Names("A", t.nAlt), rows);
  ShowMatrix(r.n, t.nCrit, t.nAlt);
  for (int j = 1; j <= t.nAlt; ++j) ShowValue(r.Pc[j - 1], t.nCrit + 1, j);
  for (int j = 1; j <= t.nAlt; ++j)
    if (r.marked[j - 1]) ShowCellText("  * ", t.nCrit + 2, j);
  Pause();
}

void Scalarization(const Task& t) {
  bool menu = false;
  std::vector<int> list = ReadAlternativeList(t.nAlt, menu);
  // With fewer than two alternatives there is nothing to rank, so the menu returns without a
  // notice.
  if (menu || list.size() < 2) return;
  const int k = static_cast<int>(list.size());
  ScalarResult r;
  // The fault is held back at first: r.screens tells how many stages were completed, and their
  // tables are shown before the notice says why the rest is missing.
  Fault f = Scalarize(t, list, r);
  auto columns = Names("A", list);
  auto rows = Names("K", t.nCrit);
  // Columns follow the chosen list, not all alternatives, so column c stands for list[c - 1].
  DrawLabelGrid(t.nCrit, k, "Векторные оценки для выбранных альтернатив"_cp, "АЛЬТЕРНАТИВЫ"_cp,
                "КРИТЕРИИ"_cp, columns, rows);
  ShowMatrix(r.S, t.nCrit, k);
  Pause();
  if (r.screens < 2) return ShowFault(f);
  DrawLabelGrid(t.nCrit, k, "Безразмерные оценки"_cp, "АЛЬТЕРНАТИВЫ"_cp, "КРИТЕРИИ"_cp, columns,
                rows);
  ShowMatrix(r.N, t.nCrit, k);
  Pause();
  if (r.screens < 3) return ShowFault(f);
  DrawLabelGrid(t.nCrit, 3, "Расчет весов на основе разброса критериев"_cp, "", "КРИТЕРИИ"_cp,
                {"Pi", "Ri", "Vi"}, Names("К"_cp, t.nCrit));
  for (int i = 1; i <= t.nCrit; ++i) {
    ShowValue(r.P[i - 1], i, 1);
    ShowValue(r.R[i - 1], i, 2);
    ShowValue(r.V[i - 1], i, 3);
  }
  Pause();
  // Here the weights are ready but the weighted sums failed, so the notice comes after the table
  // of weights.
  if (f) return ShowFault(f);
  // Added only now, because the earlier tables use the same labels without a row of sums.
  rows.push_back("Qi");
  DrawLabelGrid(t.nCrit + 1, k, "Матрица взвешенных оценок и комплексные оценки"_cp,
                "АЛЬТЕРНАТИВЫ"_cp, "КРИТЕРИИ"_cp, columns, rows);
  ShowMatrix(r.W, t.nCrit, k);
  for (int c = 1; c <= k; ++c) ShowValue(r.Q[c - 1], t.nCrit + 1, c);
  // ShowValue ends its line, so the ranking starts under the last sum. It lists alternative
  // numbers by rising sum, the best first.
  kit::Write("Ранжирование альтернатив: "_cp);
  for (int a : r.ranking) kit::Write(std::to_string(a) + " ");
  Pause();
}

void Domination(const Task& t) {
  int base = 0, fresh = 0;
  std::array<int, kMaxCrit> w;
  w.fill(1);
  // Esc at the first question leaves the procedure; Esc at the second starts again from the first.
  for (;;) {
    kit::ClrScr();
    kit::Write("Введите номер базового варианта: "_cp);
    bool escaped = false;
    kit::ReadIntInRange(1, t.nAlt, base, escaped);
    if (escaped) return;
    kit::Write("Введите номер нового варианта: "_cp);
    kit::ReadIntInRange(1, t.nAlt, fresh, escaped);
    if (!escaped) break;
  }
  kit::WriteLn("Вводите веса критериев (целые числа)"_cp);
  int x = kit::WhereX(), y = kit::WhereY();
  kit::GotoXY(1, 24);
  kit::Write("Возврат - ESC"_cp);
  kit::GotoXY(x, y);
  // The loop advances only on an accepted weight. Esc goes back one criterion, and from the first
  // one it leaves the procedure.
  for (int i = 1; i <= t.nCrit;) {
    kit::Write(std::string("Критерий "_cp) + kit::FormatInt(i, 1) + ": ");
    bool escaped = false;
    // Dominate uses the weight as an exponent, so 1 leaves a ratio unchanged and 7 raises it to
    // the seventh power.
    kit::ReadIntInRange(1, 7, w[i - 1], escaped);
    if (!escaped) {
      ++i;
      continue;
    }
    if (i == 1) return;
    StepBack();
    --i;
  }
  // The hint goes: a fault notice shows on this screen.
  kit::GotoXY(1, 24);
  kit::ClrEol();
  DominationResult r;
  if (Fault f = Dominate(t, base, fresh, w, r)) return ShowFault(f);
  // Here the criteria are the columns. The rows are the ratio of the two estimates, that ratio
  // raised to its weight, and a mark for the favoured variant. With an empty row header nothing is
  // written down the side.
  DrawLabelGrid(3, t.nCrit, "Степени доминирования по критериям"_cp, "КРИТЕРИИ"_cp, "",
                Names("K", t.nCrit), {"S ", "S^", std::string("°∙"_cp)});
  for (int i = 1; i <= t.nCrit; ++i) {
    ShowValue(r.S[i - 1], 1, i);
    ShowValue(r.T[i - 1], 2, i);
    // The ring marks a criterion that favours the new variant, the dot one that favours the base.
    ShowCellText(r.for_new[i - 1] ? "  ° "_cp : "  ∙ "_cp, 3, i);
  }
  kit::WriteLn();
  kit::WriteLn(r.verdict > 0    ? "Новый вариант лучше базового"_cp
               : r.verdict == 0 ? "Варианты равноценны"_cp
                                : "Базовый вариант лучше нового"_cp);
  kit::WriteLn();
  kit::WriteLn(std::string("Коэффициент предпочтения: "_cp) + kit::FormatFixed(r.K, 4, 2));
  Pause();
}

}  // namespace mcchoice
