// acsplan: reads the types, groups, costs, limits and required counts,
// runs the random search of the structure and prints the counts per type.
#include <string>

#include "pc/cp866.h"
#include "rtl/pascal_console.h"
#include "rtl/pascal_prompt.h"
#include "structure.h"

using namespace pc::literals;

namespace acsplan {
namespace {

// Reads a plan from the console, passes it with a random generator to solve, and prints the counts
// per type and the income. Entries are checked as they are typed: integers against their bounds,
// reals against the Real48 range, and the group sizes together against the number of types. The
// search therefore gets sizes that cover exactly the T types that were given costs.
constexpr auto kAskT = "Введите количество типов сpедств (не более 20): "_cp;
constexpr auto kAskG = "Введите количество гpупп по функциональному назначению (не более 5): "_cp;
constexpr auto kSizes = "Вводите количество типов по гpуппам"_cp;
constexpr auto kGroup = "-я гpуппа: "_cp;
constexpr auto kPurchase = "Вводите затpаты на пpиобpетение сpедств АСУ"_cp;
constexpr auto kType = "-й тип: "_cp;
constexpr auto kOperation = "Вводите затpаты на эксплуатацию сpедств АСУ"_cp;
constexpr auto kGrowth = "Вводите коэффициенты пpиpоста дохода"_cp;
constexpr auto kAskDmax = "Введите пpедельный сpеднегодовой доход: "_cp;
constexpr auto kAskTsl = "Введите сpок службы: "_cp;
constexpr auto kAskKmax = "Введите огpаничение на капиталовложения (0 - нет огpаничения): "_cp;
constexpr auto kAskTabs = "Введите огpаничение на сpок абс. окупаемости (0 - нет огpаничения): "_cp;
constexpr auto kAskTpay = "Введите огpаничение на сpок окупаемости (0 - нет огpаничения): "_cp;
constexpr auto kRequired = "Вводите необходимое количество сpедств АСУ по гpуппам"_cp;
constexpr auto kProposed = "Пpедлагаемый ваpиант стpуктуpы АСУ"_cp;
constexpr auto kMeans = "Сpедств "_cp;
constexpr auto kOfType = "-го типа: "_cp;
constexpr auto kIncome = "Ожидаемый абсолютный доход: "_cp;
constexpr auto kIntegerNotice = "Нужно целое число. Повторите ввод."_cp;
// The bounds 20 and 5 are written out in the prompts and notices, so these texts have to follow
// any change of kMaxTypes and kMaxGroups.
constexpr auto kTypesNotice = "Нужно целое число от 1 до 20. Повторите ввод."_cp;
constexpr auto kGroupsNotice = "Нужно целое число от 1 до 5. Повторите ввод."_cp;
constexpr auto kRealNotice = "Нужно число. Повторите ввод."_cp;
constexpr auto kRangeNotice =
    "Число вне диапазона (по модулю не больше 1.7E+38). Повторите ввод."_cp;
constexpr auto kSumNotice =
    "Сумма по группам должна быть равна количеству типов. Повторите ввод."_cp;

// Text that is no number and a number outside the range get different notices.
Real48 ask_real(rtl::PascalConsole& con, const std::string& prompt) {
  return rtl::ask_real(con, prompt, rtl::kReal48Range, kRealNotice, kRangeNotice);
}

// A limit where 0 means none.
Real48 ask_limit(rtl::PascalConsole& con, std::string_view prompt) {
  // An entered 0 becomes 1.7e37, a large but ordinary value, so the comparisons in
  // admissible_income need no special case for a missing limit. Other values pass unchanged.
  Real48 v = ask_real(con, std::string(prompt));
  return v == Real48(0.0) ? Real48(kNoLimit) : v;
}

void ask_per_type(rtl::PascalConsole& con, std::string_view title, std::array<Real48, kMaxTypes>& v,
                  int T) {
  con.WriteLn(title);
  // Prompts count types from 1, the array from 0. Entries from T upwards keep their defaults.
  for (int t = 0; t < T; ++t) v[t] = ask_real(con, std::to_string(t + 1) + std::string(kType));
}

Plan read_plan(rtl::PascalConsole& con) {
  Plan p;
  con.ClrScr();
  p.T = static_cast<int>(rtl::ask_integer(con, kAskT, 1, kMaxTypes, kTypesNotice));
  p.G = static_cast<int>(rtl::ask_integer(con, kAskG, 1, kMaxGroups, kGroupsNotice));
  con.WriteLn(kSizes);
  // A wrong sum repeats the question for all groups, since no single entry can be called the wrong
  // one. With T = 3, the sizes 1 and 1 are refused, and 2 and 1 are then accepted.
  for (;;) {
    int sum = 0;
    for (int g = 0; g < p.G; ++g) {
      p.sizes[g] = static_cast<int>(rtl::ask_integer(
          con, std::to_string(g + 1) + std::string(kGroup), 1, kMaxTypes, kTypesNotice));
      sum += p.sizes[g];
    }
    if (sum == p.T) break;
    con.WriteLn(kSumNotice);
  }
  ask_per_type(con, kPurchase, p.K, p.T);
  ask_per_type(con, kOperation, p.E, p.T);
  ask_per_type(con, kGrowth, p.D, p.T);
  // The income bound and the service life are plain numbers, so a 0 stays 0 here; only the three
  // limits after them read it as no limit.
  p.Dmax = ask_real(con, std::string(kAskDmax));
  p.Tsl = ask_real(con, std::string(kAskTsl));
  p.Kmax = ask_limit(con, kAskKmax);
  p.TabsMax = ask_limit(con, kAskTabs);
  p.TpayMax = ask_limit(con, kAskTpay);
  con.WriteLn(kRequired);
  // The bounds passed here are the range of a 16-bit integer.
  for (int g = 0; g < p.G; ++g)
    p.required[g] = static_cast<int>(rtl::ask_integer(
        con, std::to_string(g + 1) + std::string(kGroup), -32768, 32767, kIntegerNotice));
  return p;
}

// When no trial was admissible, r still holds its defaults, and the screen shows zero for each
// type and for the income.
void show(rtl::PascalConsole& con, const Plan& p, const Result& r) {
  con.ClrScr();
  con.WriteLn(kProposed);
  for (int t = 0; t < p.T; ++t) {
    con.Write(kMeans);
    con.Write(t + 1);
    con.Write(kOfType);
    con.WriteLn(r.count[t]);
  }
  con.Write(kIncome);
  // Width 8 with two decimals: 3374.03 has seven characters and gets one leading space.
  con.WriteLn(r.income.value(), 8, 2);
}

}  // namespace
}  // namespace acsplan

int acsplan_main() {
  rtl::PascalConsole con;
  rtl::Random rng;
  acsplan::Plan p = acsplan::read_plan(con);
  acsplan::show(con, p, acsplan::solve(p, rng));
  // Keeps the result on the screen until a key is pressed.
  con.WaitKey();
  return 0;
}
