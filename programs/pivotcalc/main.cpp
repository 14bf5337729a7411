// pivotcalc: asks for a pivot in the full-screen window, then recomputes
// element after element in the framed window until an answer is not a number.
#include <optional>

#include "pc/cp866.h"
#include "pivot.h"
#include "rtl/framed_console.h"

using namespace pc::literals;

namespace pivotcalc {
namespace {

constexpr auto kPivotPrompt = "Введите ведущий элемент: "_cp;
constexpr auto kAijPrompt = "Введите Aij: "_cp;
constexpr auto kArjPrompt = "Введите Arj: "_cp;
constexpr auto kAisPrompt = "Введите Ais: "_cp;
constexpr auto kResult = "Результат: "_cp;
constexpr auto kContinue = "Для продолжения нажмите любую клавишу..."_cp;
constexpr auto kZeroPivot = "деление на ноль (ведущий элемент равен 0)"_cp;
constexpr auto kOverflow = "переполнение (результат выходит за пределы чисел)"_cp;
constexpr auto kHeader = "Пересчет"_cp;

std::optional<double> ask(rtl::FramedConsole& con, std::string_view prompt) {
  con.write(prompt);
  return con.read_real();
}

// One pivot's element loop; returns when an answer is not a number.
void element_loop(rtl::FramedConsole& con, double ars) {
  con.make_window(3, 7, 7, kHeader, 5, 5, 15, 70);
  for (;;) {
    con.clear();
    auto aij = ask(con, kAijPrompt);
    if (!aij) break;
    auto arj = ask(con, kArjPrompt);
    if (!arj) break;
    auto ais = ask(con, kAisPrompt);
    if (!ais) break;
    con.write(kResult);
    PivotResult r = rectangle_rule(ars, *aij, *arj, *ais);
    if (r.status == PivotStatus::kDone)
      con.write_real(r.value);
    else
      con.write(r.status == PivotStatus::kZeroPivot ? kZeroPivot : kOverflow);
    con.newline();
    con.write(kContinue);
    con.read_key();
  }
  con.remove();
  con.select(1);
}

}  // namespace
}  // namespace pivotcalc

int pivotcalc_main() {
  rtl::FramedConsole con;
  con.make_window(1, 7, 0, "", 0, 0, 25, 80);
  for (;;) {
    con.clear();
    auto ars = pivotcalc::ask(con, pivotcalc::kPivotPrompt);
    if (!ars) return 0;
    pivotcalc::element_loop(con, *ars);
  }
}
