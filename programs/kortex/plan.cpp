// The plan and results screens (see plan.h).
#include "plan.h"

#include <string>

#include "graph/graph.h"
#include "input_real.h"
#include "lab.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen.h"
#include "solver.h"

namespace kortex {

using namespace pc::literals;

namespace {

// Draws the control curves of years 2 to 5, takes the student's z for each of them, and later
// prints that plan above the computed one. PlanScreen fills lab().comp through ComputePlan and
// lab().stud from the answers, so ResultsScreen has to come after it, and CleanUpRun last, as it
// empties both plans. A panel's ox and oy are the pixel where its axes meet.
struct Panel {
  int ox, oy;
};
// Years 2 … 5.
constexpr Panel kPanels[6] = {{0, 0}, {0, 0}, {20, 155}, {446, 75}, {233, 75}, {20, 75}};
// Entry rows of years 2 … 5: 85 + Trunc(8·(1.8·i − 1)).
constexpr int kEntryRow[6] = {0, 0, 105, 120, 134, 149};

// Pixels per unit of z and of x.
struct Scales {
  Real xs, ys;
};

// Makes zmax 150 pixels wide and the x found there 50 high: a zmax of 300 gives xs = 0.5. It also
// selects year i, on which InterpolateTable depends. A zero divisor raises InvalidCoefficients in
// Real's division.
Scales panel_scales(int i) {
  Lab& l = lab();
  l.year = i;
  Real zmax = l.zmax_of_step[i];
  Scales s{Real(150.0) / zmax, Real(50.0) / InterpolateTable(l, zmax)};
  // Division lets a negative divisor through, so a negative scale is refused here with the same
  // code.
  if (s.ys < 0.0 || s.xs < 0.0) throw InvalidCoefficients{kDivByZero};
  return s;
}

std::string digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

void draw_panel(int i) {
  using namespace graph;
  Lab& l = lab();
  l.year = i;
  const auto [ox, oy] = kPanels[i];
  Line(ox, oy - 60, ox, oy + 3);
  Line(ox - 6, oy - 50, ox, oy - 50);
  Line(ox - 6, oy, ox + 162, oy);
  Line(ox + 150, oy, ox + 150, oy + 3);
  OutTextXY(ox + 165, oy - 6, "z" + digit(i - 1));
  OutTextXY(ox + 4, oy - 60, "x");
  OutTextXY(ox + 4, oy - 64, " *");
  OutTextXY(ox + 4, oy - 56, " " + digit(i));
  double zmax = l.zmax_of_step[i];
  OutTextXY(ox + 130, oy + 2, Fix(zmax, 5, 2));
  SetTextStyle(kBitmapFont, kVertical, 1);
  OutTextXY(ox - 9, oy - 70, Fix(InterpolateTable(l, zmax).v(), 5, 2));
  SetTextStyle(kBitmapFont, kHorizontal, 1);
  Scales s = panel_scales(i);
  MoveTo(ox, oy);
  const PairTable& t = l.control[i];
  for (int j = 1; j <= t.count; ++j)
    LineTo(Pixel((Real(t.z(j)) * s.xs + ox).v()), Pixel((Real(oy) - Real(t.v(j)) * s.ys).v()));
  // The last tabulated z may lie below zmax; this carries the curve on to the axis tick.
  LineTo(Pixel((Real(zmax) * s.xs + ox).v()),
         Pixel((Real(oy) - InterpolateTable(l, zmax) * s.ys).v()));
}

// star_y must be 8 * first_row - 12, half a cell above the text: row 7 goes with 44 and row 16
// with 116. The stars and indices then straddle their letters.
void plan_lines(int first_row, int star_y, const Plan& p) {
  using namespace graph;
  const TaskData& t = lab().task;
  const char* heads[] = {"X  = { x ; x ; x ; x ; x  } = ", "Y  = { y ; y ; y ; y ; y  } = "};
  const std::array<double, 6>* values[] = {&p.x, &p.y};
  for (int line = 0; line < 2; ++line) {
    std::string text = heads[line];
    const auto& v = *values[line];
    text += "{ " + Fix(v[1], 6, 3);
    for (int i = 2; i <= 5; ++i) text += ";" + Fix(v[i], 6, 3);
    text += " }";
    CellWrite(5, first_row + 2 * line, text);
    int y = star_y + 16 * line;
    OutTextXY(40, y, "*");
    OutTextXY(96, y, "*   *   *   *   *");
    OutTextXY(96, y + 8, "1   2   3   4   5");
  }
  // The rule that gives z in ComputePlan, applied to year 5: k1 = 0.5, k2 = 0.4, x = 10 and y = 20
  // leave 13.
  double left = (Real(t.k1) * p.x[5] + Real(t.k2) * p.y[5]).v();
  CellWrite(28, first_row + 4, std::string("Остаток средств = "_cp) + Fix(left, 7, 4));
}

}  // namespace

void PlanScreen() {
  using namespace graph;
  Lab& l = lab();
  const TaskData& t = l.task;
  ClearScreen();
  DrawTitledFrame("      План      "_cp, 251, 387, 9, 254);
  Line(0, 85, 639, 85);
  Line(0, 165, 213, 165);
  Line(213, 165, 639, 165);
  Line(213, 5, 213, 165);
  Line(426, 5, 426, 85);
  for (int i = 2; i <= 5; ++i) draw_panel(i);
  ComputePlan(l);
  OutTextXY(312, 92, "Рассчитайте и введите :"_cp);
  SetLineStyle(kDashed, 0, kThin);
  for (int i = 2; i <= 5; ++i) {
    const int r = kEntryRow[i];
    // Year 1 starts from the given Z, which carries no index, so e is blank when i is 2.
    const std::string d = digit(i - 1), e = i == 2 ? " " : digit(i - 2);
    ClearArea(1, 166, 638, 198);
    OutTextXY(130, 177, "Расчетная формула :"_cp);
    OutTextXY(320, 173, " *       *        " + std::string(i > 2 ? "*" : " ") + "  *");
    OutTextXY(320, 177, std::string("z  = k1■x  + k2■(z -x ) "_cp));
    OutTextXY(320, 181, " " + d + "       " + d + "        " + e + "  " + d);
    OutTextXY(280, r, " *");
    OutTextXY(280, r + 3, "z  =");
    OutTextXY(280, r + 7, " " + d);
    double z = InputReal(kNumberChars, 12, r + 3, 320);
    const auto [ox, oy] = kPanels[i];
    // Must precede InterpolateTable, because it sets l.year to i; ComputePlan or the previous pass
    // has left another year there.
    Scales s = panel_scales(i);
    Real x = InterpolateTable(l, z);
    int px = Pixel((s.xs * z + ox).v()), py = Pixel((Real(oy) - x * s.ys).v());
    Beep();
    Line(px, oy + 3, px, py);
    pc::machine().delay(300);
    Beep();
    Line(ox - 4, py, px, py);
    OutTextXY(416, r, "      *");
    OutTextXY(416, r + 3, std::string("──>  x  = "_cp) + Fix(x.v(), 7, 5));
    OutTextXY(416, r + 7, "      " + digit(i));
    l.stud.x[i] = x.v();
    l.stud.z[i - 1] = z;
  }
  SetLineStyle(kSolid, 0, kThin);
  // Year 1 divides the given Z, since this screen does not set stud.z[0].
  l.stud.y[1] = (Real(t.Z) - l.stud.x[1]).v();
  for (int i = 2; i <= 5; ++i) l.stud.y[i] = (Real(l.stud.z[i - 1]) - l.stud.x[i]).v();
  ClearArea(1, 166, 638, 198);
  PressAnyKey();
}

void ResultsScreen() {
  using namespace graph;
  const Lab& l = lab();
  ClearScreen();
  DrawTitledFrame("   Результаты   "_cp, 251, 387, 9, 258);
  CellWrite(19, 5, "Результаты, полученные по расчетам студента"_cp);
  plan_lines(7, 44, l.stud);
  Line(0, 96, 639, 96);
  CellWrite(18, 14, "Результаты, полученные по расчетам компьютера"_cp);
  plan_lines(16, 116, l.comp);
  PressAnyKey();
}

void CleanUpRun() {
  Lab& l = lab();
  l.FreeAll();
  // With a count of 0, a loop over the table such as the one in draw_panel does nothing.
  for (auto& t : l.control) t.count = 0;
  l.stud = l.comp = Plan{};
}

}  // namespace kortex
