// The year-5 formula screen and the year coefficients block (see coefficients.h).
#include "coefficients.h"

#include <string>

#include "graph/graph.h"
#include "input_real.h"
#include "keyboard.h"
#include "lab.h"
#include "pc/cp866.h"
#include "screen.h"

namespace kortex {

using namespace pc::literals;

namespace {

// Draws two formula screens in graphics mode and reads the student's coefficients into the shared
// lab() state. One asks for the year-5 control formula, the other for the coefficients of the year
// given as k. Both print the formula first, then repeat the whole group of inputs until the
// confirmation box is accepted, wiping the entry area between attempts.
std::string sign_of(double v) { return v >= 0 ? "+" : " "; }

bool ask_step_form() {
  // Other keys are ignored, so the caller gets a definite yes or no.
  for (;;) {
    uint8_t ext = 0;
    char c = ReadKeyExt(ext);
    if (c == 'y' || c == 'Y') return true;
    if (c == 'n' || c == 'N') return false;
  }
}

}  // namespace

bool EnterTerminalControl() {
  using namespace graph;
  const TaskData& t = lab().task;
  X5Formula& f = lab().x5;
  StepHeader(5);
  std::string s = Fix((Real(t.a) + t.b).v(), 7, 2);
  SetTextJustify(kCentre, kCentre);
  OutTextXY(320, 16,
            std::string("Определить X5(Z4) - условное оптимальное управление, "_cp) +
                std::string("т.е. надо для всех"_cp));
  OutTextXY(320, 24, "возможных значений Z4 определить максимум функции:"_cp);
  OutTextXY(320, 32, "");
  SetTextJustify(kLeft, kTop);
  OutTextXY(50, 42, "f =" + s + "-[e                   +e                     ]");
  OutTextXY(58, 46, "5");
  // sign_of puts a plus before a constant of zero or more and a blank before a negative one, which
  // brings its own minus.
  OutTextXY(50, 38,
            "             -" + Fix(t.p1, 5, 2) + std::string("■(x5"_cp) + sign_of(t.p2) +
                Fix(t.p2, 5, 2) + ")    -" + Fix(t.p3, 5, 2) + std::string("■(z4-x5"_cp) +
                sign_of(t.p4) + Fix(t.p4, 5, 2) + ")");
  SetTextJustify(kCentre, kCentre);
  OutTextXY(320, 64,
            std::string("Вам необходимо взять частную производную функции f5 по"_cp) +
                std::string(" x5, приравнять ее"_cp));
  OutTextXY(320, 72, "к нулю, выразить  x5  и ввести это выражение"_cp);
  SetTextJustify(kLeft, kTop);
  CellWrite(15, 12, "Полученное выражение имеет ступенчатый вид ? (y/n)"_cp);
  f.StepForm = ask_step_form();
  // The prompt is 50 characters long, so 51 blanks cover it before the formula is drawn.
  CellWrite(15, 12, Blanks(51));
  if (f.StepForm) {
    OutTextXY(50, 94, "         Є"_cp);
    OutTextXY(50, 102, "         │  0              ,при Z  <= ln(C)/B"_cp);
    OutTextXY(50, 106, "         │                       4"_cp);
    OutTextXY(50, 114, "         Ї"_cp);
    OutTextXY(50, 114, "X (Z ) ="_cp);
    OutTextXY(50, 114, "         є"_cp);
    OutTextXY(50, 122, "         │  A■(B■Z -ln(C)) ,при Z  >  ln(C)/B"_cp);
    OutTextXY(50, 126, "         │        4              4"_cp);
    OutTextXY(50, 134, "         ї"_cp);
    OutTextXY(50, 110, " *");
    OutTextXY(50, 118, " 5  4");
  } else {
    OutTextXY(50, 110, " *");
    OutTextXY(50, 114, "X (Z ) = A■(B■Z -ln(C))"_cp);
    OutTextXY(50, 118, " 5  4          4");
  }
  for (;;) {
    OutTextXY(20, 160, "A = ");
    OutTextXY(20, 168, "B = ");
    OutTextXY(20, 176, "C = ");
    f.A = InputReal(kNumberChars, 15, 160, 52);
    for (;;) {
      f.B = InputReal(kNumberChars, 15, 168, 52);
      // The formula shown above divides ln(C) by B, so zero is refused and only this field is
      // asked again.
      if (f.B != 0) break;
      Beep();
    }
    f.C = InputReal(kNumberChars, 15, 176, 52);
    // Confirmation is the only return, so the result is true whenever the function returns.
    if (ConfirmBox(228, 160)) return true;
    CurtainWipe(1, 159, 638, 198);
  }
}

// Expects k from 1 to 4: the subscripts run from k to 5 and are built from single digits.
void EnterStepCoefficients(int k) {
  using namespace graph;
  StepCoefficients& c = lab().coef;
  Line(0, 66, 639, 66);
  CellWrite(7, 10,
            std::string("Введите все неоходимые коэффициенты"_cp) +
                std::string(" для следующей функции выигрыша:"_cp));
  // For k = 3 the subscript is "345", w is 24 pixels, so the rest of the formula starts at x = 62,
  // and the next function gets the subscript "45".
  std::string sub;
  for (int d = k; d <= 5; ++d) sub += static_cast<char>('0' + d);
  int w = 8 * static_cast<int>(sub.size());
  std::string pad = Blanks(static_cast<int>(sub.size()) - 1);
  std::string next = sub.substr(1);
  std::string ks(1, static_cast<char>('0' + k));
  // In year 1 the z in the formula stands without an index, because no year comes before it.
  std::string km = k == 1 ? " " : std::string(1, static_cast<char>('0' + k - 1));
  OutTextXY(30, 100, "f");
  OutTextXY(38, 104, sub);
  OutTextXY(w + 38, 96,
            std::string("    ┌ -B■(x"_cp) + ks + std::string("+C)  -D■(z"_cp) + km + "-x" + ks +
                std::string("+E)┐  *"_cp) + Blanks(static_cast<int>(next.size()) - 1) +
                std::string("┌              ┐"_cp));
  OutTextXY(w + 38, 100,
            std::string("= A-│e         +e            │+f"_cp) + pad + std::string("│K■x +"_cp) +
                std::string("L■(z -x )│"_cp));
  OutTextXY(w + 38, 104,
            std::string("    └                        ┘  "_cp) + next + std::string("└   "_cp) +
                ks + "     " + km + "  " + ks + std::string(" ┘"_cp));
  const char* labels[] = {"A = ", "B = ", "C = ", "D = ", "E = ", "K = ", "L = "};
  // Must stay in the same order as the labels, since both arrays are walked with one index.
  double* fields[] = {&c.A, &c.B, &c.C, &c.D, &c.E, &c.K, &c.L};
  for (;;) {
    for (int i = 0; i < 7; ++i) CellWrite(4, 17 + i, labels[i]);
    for (int i = 0; i < 7; ++i) {
      // Text rows are 8 pixels high and counted from 1, so label row 17 starts at pixel 128.
      int y = 128 + 8 * i;
      for (;;) {
        *fields[i] = InputReal(kNumberChars, 15, y, 56);
        // The first five fields take any number; K and L must lie strictly between 0 and 1, or the
        // same field is read again.
        if (i < 5 || (*fields[i] > 0 && *fields[i] < 1)) break;
      }
    }
    if (ConfirmBox(228, 160)) return;
    CurtainWipe(1, 115, 638, 198);
  }
}

}  // namespace kortex
