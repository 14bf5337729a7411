// The entry screens: labels, fields at column 60, the help line, the checks;
// the class count prompt and the list entries of the priority models.
#include "data_entry.h"

#include <array>
#include <cmath>
#include <string_view>

#include "box.h"
#include "c_format.h"
#include "colours.h"
#include "input_window.h"
#include "list_input.h"
#include "pc/cp866.h"
#include "video.h"

namespace smo {

using namespace pc::literals;

namespace {
using LD = long double;

// The quotient is formed in long double but rounded to float, so the comparisons with 1 in `check`
// see a load within float precision of 1 as exactly 1. A zero XMU or M gives infinity or NaN here;
// `check` tests the product of the divisors before it looks at the load.
float load(const Inputs& in) {
  return static_cast<float>(static_cast<LD>(in.XLAM) / (static_cast<LD>(in.M) * in.XMU));
}
}  // namespace

// Each case tests the divisors of its own model. For XLAM 3, XMU 2, M 2 the load is 3 / (2 * 2) =
// 0.75 and `kUnlimited` accepts; with M 1 it is 1.5 and the stationarity box is due.
Verdict check(Check kind, const Inputs& in) {
  const LD lam = in.XLAM, mu = in.XMU, m = in.M;
  const float ro = load(in);
  switch (kind) {
    case Check::kUnlimited:
      if (fact(in.M) * m * mu * lam == 0 || ro == 1) return Verdict::kDivide;
      return ro > 1 ? Verdict::kStationarity : Verdict::kAccepted;
    // A load above 1 passes here because the queue is bounded. N = 0 does not: `step` returns 1
    // for a zero power, so the answer is `kDivide` whatever the load.
    case Check::kLimited:
      if (fact(in.M) * lam * mu * step(m, in.N) * m == 0) return Verdict::kDivide;
      return step(ro, in.N) == 1 ? Verdict::kDivide : Verdict::kAccepted;
    // A zero XLAM is allowed, since `mod_3` does not divide by it.
    case Check::kLosses:
      return fact(in.M) * mu * m == 0 ? Verdict::kDivide : Verdict::kAccepted;
    case Check::kLosses1:
      return lam * mu == 0 || ro == 1 ? Verdict::kDivide : Verdict::kAccepted;
    case Check::kGeneral:
      if (m * lam * mu == 0) return Verdict::kDivide;
      return ro >= 1 ? Verdict::kStationarity : Verdict::kAccepted;
  }
  return Verdict::kAccepted;
}

// A zero rate ends the scan at once, while reaching a load of 1 records a box and restarts the
// sum, so one list can yield several boxes. Loads 0.6, 0.5, 0.3, 0.8 reach 1.1 at the second and
// again at the fourth class: two entries. An empty result means the running sum stayed below 1,
// which the divisors 1 - sigma in `mod_6` and `mod_7` need. `mu` must be at least as long as
// `lam`.
std::vector<Verdict> check_priority(const Classes& c) {
  std::vector<Verdict> shown;
  float total = 0;
  for (size_t i = 0; i < c.lam.size(); ++i) {
    if (c.lam[i] == 0 || c.mu[i] == 0) {
      shown.push_back(Verdict::kDivide);
      return shown;
    }
    total += c.lam[i] / c.mu[i];
    if (total >= 1) {
      shown.push_back(Verdict::kStationarity);
      total = 0;
    }
  }
  return shown;
}

namespace {

void show(Verdict v) {
  if (v == Verdict::kDivide) divide();
  if (v == Verdict::kStationarity) err();
}

// Where a field's value goes in `Inputs`. `kN` and `kM` are int members and are handled by
// `data_input` itself; the others go through `input`.
enum Target { kLam, kMu, kN, kM, kEps, kVar };

struct Label {
  int row;
  std::string_view text;
};

// One entry screen as data. `fields` gives both the rows and the order in which Enter moves
// through them; an input without a field keeps its start value, which is how the M/M/1 screens run
// with M = 1.
struct Layout {
  std::array<int, 4> box;
  std::vector<Label> labels;
  std::vector<std::pair<int, Target>> fields;  // row, input
  std::string_view help;
  Check check;
};

// The table is indexed by the value of `Screen`, so its rows must stay in the order of the
// enumerators: k1, k2, k6, k11, k12, k13, k4, k14.
const Layout& layout(Screen s) {
  static const std::string_view lam = " Интенсивность поступления  требований "_cp;
  static const std::string_view mu = " Интенсивность обслуживания требований "_cp;
  static const std::string_view queue = " Максимальная длина очереди "_cp;
  static const std::string_view eps = " Коэффициент вариации времени обслуживания "_cp;
  static const std::string_view var1 = " Коэффициент вариации интервала времени  "_cp;
  static const std::string_view var2 = " между поступлениями задач  "_cp;
  static const std::string_view mmm = " Ввод данных для модели M/M/m : F2 - завершить"_cp;
  static const std::string_view mm1 = " Ввод данных для модели M/M/1 : F2 - завершить"_cp;
  static const Layout layouts[] = {
      {{10, 15, 70, 22},
       {{16, lam}, {18, mu}, {20, " Количество каналов "_cp}},
       {{16, kLam}, {18, kMu}, {20, kM}},
       mmm,
       Check::kUnlimited},
      {{10, 13, 70, 22},
       {{14, lam}, {16, mu}, {18, queue}, {20, " Количество каналов обслуживания "_cp}},
       {{14, kLam}, {16, kMu}, {18, kN}, {20, kM}},
       mmm,
       Check::kLimited},
      {{10, 15, 70, 22},
       {{16, lam}, {18, mu}, {20, " Количество каналов "_cp}},
       {{16, kLam}, {18, kMu}, {20, kM}},
       mmm,
       Check::kLosses},
      {{10, 15, 70, 20}, {{16, lam}, {18, mu}}, {{16, kLam}, {18, kMu}}, mm1, Check::kUnlimited},
      {{10, 13, 70, 20},
       {{14, lam}, {16, mu}, {18, queue}},
       {{14, kLam}, {16, kMu}, {18, kN}},
       mm1,
       Check::kLimited},
      {{10, 15, 70, 20}, {{16, lam}, {18, mu}}, {{16, kLam}, {18, kMu}}, mm1, Check::kLosses1},
      {{10, 13, 70, 23},
       {{14, lam}, {16, mu}, {18, eps}, {20, var1}, {21, var2}},
       {{14, kLam}, {16, kMu}, {18, kEps}, {20, kVar}},
       " Ввод данных для модели G/G/1 : F2 - завершить"_cp,
       Check::kGeneral},
      {{10, 11, 70, 23},
       {{12, lam},
        {14, mu},
        {16, eps},
        {18, var1},
        {19, var2},
        {21, " Количество каналов обслуживания  "_cp}},
       {{12, kLam}, {14, kMu}, {16, kEps}, {18, kVar}, {21, kM}},
       " Ввод данных для модели G/G/m : F2 - завершить"_cp,
       Check::kGeneral},
  };
  return layouts[static_cast<int>(s)];
}

// Must not be called with `kN` or `kM`: they would fall into the default and yield VAR.
float& input(Inputs& in, Target t) {
  switch (t) {
    case kLam:
      return in.XLAM;
    case kMu:
      return in.XMU;
    case kEps:
      return in.EPS;
    default:
      return in.VAR;
  }
}

}  // namespace

bool data_input(Screen s, Inputs& in) {
  const Layout& l = layout(s);
  in = Inputs{};
  // Lives until the function returns, so a message box from `show` opens over the form and the
  // form goes afterwards.
  Box box;
  box.Crd = l.box;
  box.activate();
  for (const Label& label : l.labels) print(13, label.row, col.CLW, label.text);
  print(0, 24, col.CWb, padded(l.help, 80));
  chatr(0, 24, 80, 0x70);

  // `Input_set` holds spans over these two vectors, so they are filled completely before being
  // attached and must not grow or go away while the set is in use.
  std::vector<float> values;
  std::vector<std::pair<int, int>> coords;
  for (auto [row, target] : l.fields) {
    coords.push_back({60, row});
    values.push_back(target == kN ? in.N : target == kM ? in.M : input(in, target));
  }
  Input_set set;
  set.Data = values;
  set.Coord = coords;
  set.activate_set();
  // Truncation comes before the check, so 0.5 typed as the number of channels becomes 0 and is
  // refused as a zero divisor.
  for (size_t i = 0; i < l.fields.size(); ++i) {
    const Target t = l.fields[i].second;
    // Counts are truncated; a field holds at most 1000.
    if (t == kN)
      in.N = static_cast<int>(values[i]);
    else if (t == kM)
      in.M = static_cast<int>(values[i]);
    else
      input(in, t) = values[i];
  }
  const Verdict v = check(l.check, in);
  show(v);
  return v == Verdict::kAccepted;
}

// Leaving with F2 gives one class even if another number was typed, because the reader returns
// nothing on F2. Enter or Tab accepts a value in range.
int count_priority() {
  Box box;
  box.Crd = {20, 8, 58, 14};
  box.activate();
  print(23, 10, col.CLW, " Введите число типов приоритетов:"_cp);
  return read_number_in_range(
             10,
             " Должно быть не более 10 элементов. Нажмите любую клавишу для повторения ввода."_cp)
      .value_or(1);
}

namespace {

// A list of exactly `n` values, asked for again until that many were given.
std::vector<float> list_of(int n, std::string_view prompt, std::string_view help) {
  // Each attempt starts from a new list, so a wrong count discards what was typed. `got` cannot
  // exceed `n`, since `cunning_input` stops counting after its first pass; the loop repeats just
  // for lists that were ended too early.
  for (;;) {
    CI list;
    const int got = list.cunning_input(prompt, n);
    if (got == n) {
      list.Values.resize(n);
      return list.Values;
    }
    // Colours the full row first, as the message may be shorter than 80 cells.
    chatr(0, 24, 80, col.CRW);
    print(
        0, 24, col.CRW,
        c_format(
            " Количество элементов должно быть %d. Нажмите клавишу для повторения ввода."_cp.data(),
            n));
    getsc();
    chatr(0, 24, 80, col.CWb);
    print_help(help);
  }
}

// The arrival list fixes the class count and the later lists must match it. With a size of 5 and
// F2 on the third field, `n` is 3 and three service intensities are demanded. The check runs after
// the last list, so a bad value is reported once everything is typed.
bool priority_entry(Classes& c, bool general) {
  const int size = count_priority();
  c = Classes{};
  CI arrivals;
  // A list ended early sets the number of classes: only those values exist.
  const int n =
      arrivals.cunning_input("        Введите интенсивность поступления задач: "_cp, size);
  // `Values` has `size` elements; those past `n` were not visited and would be zero rates.
  c.lam.assign(arrivals.Values.begin(), arrivals.Values.begin() + n);
  if (general) {
    const std::string_view help = "Enter переход к следующему. F2 окончание ввода."_cp;
    c.mu = list_of(n, "        Введите интенсивность обслуживания задач:"_cp, help);
    c.eps = list_of(n, "   Введите коэффициент вариации времени обслуживания: "_cp, help);
  } else {
    const std::string_view help = "Enter переход к следующему F2 окончание ввода."_cp;
    c.mu = list_of(n, "        Введите интенсивность обслуживания задач: "_cp, help);
    // A variation of 1 is that of exponential service, so the general priority formulas serve
    // M/M/1 too.
    c.eps.assign(n, 1.0f);
  }
  const std::vector<Verdict> shown = check_priority(c);
  for (Verdict v : shown) show(v);
  return shown.empty();
}

}  // namespace

bool data_input_3(Classes& c) { return priority_entry(c, false); }
bool data_input_5(Classes& c) { return priority_entry(c, true); }

}  // namespace smo
