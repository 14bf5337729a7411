// The initial-data screen: states the task and takes TaskData with its ranges.
#include "initial_data.h"

#include <functional>
#include <string>

#include "graph/graph.h"
#include "input_real.h"
#include "lab.h"
#include "pc/cp866.h"
#include "screen.h"

namespace kortex {

using namespace pc::literals;

namespace {

// Draws the task statement once, then takes its nine values from the keyboard straight into
// lab().task. Each value is asked for again until its range test passes, and the formulas built
// from the values appear once their numbers are known. A refused confirmation wipes the lower part
// of the screen and starts over from Z.
double ask(int y, const std::function<bool(double)>& in_range) {
  for (;;) {
    double v = InputReal(kNumberChars, 15, y, 48);
    if (in_range(v)) return v;
  }
}

// Fix prints its own minus, so a negative value gets a blank here: 3 shows as "+ 3.00" and -3 as "
// -3.00".
std::string sign_of(double v) { return v >= 0 ? "+" : " "; }

}  // namespace

void EnterInitialData() {
  using namespace graph;
  TaskData& t = lab().task;
  ClearScreen();
  DrawTitledFrame("Исходные данные"_cp, 251, 387, 9, 258);
  SetTextJustify(kCentre, kCentre);
  OutTextXY(320, 16, "Планируется деятельность 2-х цехов сроком на m = 5 лет."_cp);
  OutTextXY(320, 24, "Функции вклада в производство средств:  F1(x)=k1■x , F2(y)=k2■y"_cp);
  OutTextXY(320, 32, "Функции дохода как функции от объема вкладываемых средств x и y:"_cp);
  SetTextJustify(kLeft, kTop);
  OutTextXY(20, 44, std::string("                       -p1■(x+p2)            -p3■(y+p4)"_cp));
  OutTextXY(20, 48, "               f(x)=a-e           ; g(y)=b-e"_cp);
  SetTextJustify(kCentre, kCentre);
  OutTextXY(320, 64, "Требуется распределить имеющиеся ресурсы Z между цехами по годам"_cp);
  OutTextXY(320, 72, "так, чтобы получить максимальный доход."_cp);
  SetTextJustify(kLeft, kTop);
  Line(0, 92, 639, 92);
  Bar(200, 87, 439, 96);
  SetColor(0);
  OutTextXY(243, 88, "Введите свои данные"_cp);
  for (bool first = true;; first = false) {
    if (!first) CurtainWipe(1, 100, 638, 197);
    // On the first pass the caption has left the drawing colour at 0, in which the rectangle and
    // the labels would not show.
    SetColor(7);
    Rectangle(290, 102, 620, 170);
    const char* labels[] = {"Z =", "k1=", "k2=", "a =", "p1=", "p2=", "b =", "p3=", "p4="};
    for (int i = 0; i < 9; ++i) OutTextXY(20, 104 + 8 * i, labels[i]);
    CellWrite(3, 24,
              std::string("Свободно памяти : "_cp) +
                  std::to_string(lab().heap.free_bytes() / 1024) + " Kb");
    // There is no lower bound: zero and negative values pass for a, b, p2 and p4.
    auto below = [](double v) { return v < 99.9; };
    // Both ends are excluded, so 0 and 1 are refused.
    auto factor = [](double v) { return v > 0 && v < 1; };
    auto exponent = [](double v) { return v >= 0 && v < 99.9; };
    t.Z = ask(104, [](double v) { return v > 0 && v <= 9999; });
    t.k1 = ask(112, factor);
    t.k2 = ask(120, factor);
    OutTextXY(315, 112,
              std::string("F1(x)="_cp) + Fix(t.k1, 5, 2) + std::string("■x       F2(y)="_cp) +
                  Fix(t.k2, 5, 2) + std::string("■y"_cp));
    t.a = ask(128, below);
    t.p1 = ask(136, exponent);
    t.p2 = ask(144, below);
    OutTextXY(350, 140, "f(x)=" + Fix(t.a, 5, 2) + "-e");
    // The exponent stands 4 pixels above its base line. The twelve blanks skip "f(x)=", five
    // characters of a and "-e".
    OutTextXY(350, 136,
              "            -" + Fix(t.p1, 5, 2) + std::string("■(x"_cp) + sign_of(t.p2) +
                  Fix(t.p2, 5, 2) + ")");
    t.b = ask(152, below);
    t.p3 = ask(160, exponent);
    t.p4 = ask(168, below);
    OutTextXY(350, 156, "g(y)=" + Fix(t.b, 5, 2) + "-e");
    OutTextXY(350, 152,
              "            -" + Fix(t.p3, 5, 2) + std::string("■(y"_cp) + sign_of(t.p4) +
                  Fix(t.p4, 5, 2) + ")");
    if (ConfirmBox(354, 173)) return;
  }
}

}  // namespace kortex
