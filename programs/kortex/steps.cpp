// The optimisation steps on screen (see steps.h); the walks themselves are
// the solver's, drawn here point by point.
#include "steps.h"

#include <string>
#include <string_view>
#include <utility>

#include "coefficients.h"
#include "crosshair.h"
#include "graph/graph.h"
#include "input_real.h"
#include "keyboard.h"
#include "lab.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "rtl/number_format.h"
#include "screen.h"
#include "solver.h"

namespace kortex {

using namespace pc::literals;

namespace {

// Runs the screen side of the backward pass: a year's range is shown, its curves are counted,
// drawn and picked from, and its Bellman function is plotted. The numbers come from the solver's
// walks, whose callbacks plot points and drain the keyboard. The stages hand their results on
// through lab() and work(), so their order matters. Years have to run from 5 down, since
// StepIncome interpolates the Bellman table of year + 1. Coefficients that lead to a negative
// scale end the step with InvalidCoefficients.
constexpr uint16_t kBroken = 0xFF00;

// A best value of 0 already fails in the Real division before this test; a negative one gives a
// negative scale, which would turn the chart upside down, and gets the same code.
void check_scale(Real scale) {
  if (scale < 0.0) throw InvalidCoefficients{kDivByZero};
}

// The chart's origin is pixel (100, 150). With Z = 100 the x scale is 4, so x = 25 lands on column
// 200; the largest scaled value lies 100 pixels up, on row 50.
int px_of(Real scale, Real v) { return Pixel((scale * v + 100.0).v()); }
int py_of(Real scale, Real v) { return Pixel((Real(150.0) - scale * v).v()); }

void drain_or_quit() {
  if (DrainKeys()) throw LabQuit{};
}

// The scaling pass over the top curve; the value shown is the last one, or
// the best in year 1.
double scaling(double z, double x_limit, double best0, bool show_best) {
  using namespace graph;
  ScalingBox(true);
  double best = ScalingPass(lab(), z, x_limit, best0, [&](double shown, double b) {
    ClearArea(46, 40, 87, 48);
    OutTextXY(46, 40, Fix(show_best ? b : shown, 4, 2));
    DrainKeys();
  });
  ScalingBox(false);
  Real yscale = Real(100.0) / best;
  check_scale(yscale);
  return yscale.v();
}

// One curve drawn as a polyline; returns its maximum.
CurveMax draw_curve(double z, double x_limit) {
  using namespace graph;
  Real xscale = Real(400.0) / lab().task.Z, yscale = work().yscale;
  return TraceCurve(lab(), z, x_limit, [&](double x, double f, bool first) {
    int px = px_of(xscale, x), py = py_of(yscale, f);
    if (first) {
      MoveTo(px, py);
      PutPixel(px, py, 1);
    } else {
      LineTo(px, py);
    }
    drain_or_quit();
  });
}

void polyline(const PairTable& t, int n, Real xscale, Real yscale) {
  graph::MoveTo(100, 150);
  for (int c = 1; c <= n; ++c)
    graph::LineTo(Pixel((Real(t.z(c)) * xscale + 100.0).v()), py_of(yscale, t.v(c)));
}

void chart_labels(int k) {
  using namespace graph;
  const Lab& l = lab();
  ClearArea(1, 10, 638, 198);
  DrawAxes();
  OutTextXY(516, 146, "x" + std::to_string(k));
  // This prepends the year, so "5" becomes "4,5", then "3,4,5"; a second call for the same year
  // would add it twice. `l` refers to the same object, so the label below shows the new text.
  lab().subscripts = std::to_string(k) + "," + l.subscripts;
  OutTextXY(76, 24, "    f");
  OutTextXY(76, 28, "     " + l.subscripts);
  OutTextXY(490, 155, Fix(l.task.Z, 4, 2));
}

}  // namespace

void Year5Chart() {
  using namespace graph;
  Lab& l = lab();
  l.year = 5;
  Real Z = l.task.Z;
  ClearArea(1, 10, 638, 198);
  DrawAxes();
  OutTextXY(514, 146, "z4");
  OutTextXY(76, 30, " *   *");
  OutTextXY(76, 34, "x   f");
  OutTextXY(76, 38, " 5   5");
  OutTextXY(490, 155, Fix(Z.v(), 4, 2));
  Real xscale = Real(400.0) / Z, h = Z / 400.0;
  l.control[5].allocate(l.heap, kYear5Capacity);
  Rectangle(504, 7, 631, 44);
  SetLineStyle(kSolid, 0, kThick);
  Line(513, 17, 584, 17);
  OutTextXY(593, 14, "- f ");
  OutTextXY(593, 10, "   *");
  OutTextXY(593, 18, "   5");
  SetLineStyle(kUserPattern, kBroken, kThick);
  Line(513, 34, 584, 34);
  OutTextXY(593, 31, "- x ");
  OutTextXY(593, 27, "   *");
  OutTextXY(593, 35, "   5");
  // The larger of the two values at Z sets the height. With Z = 100, A = 6.67, B = 0.1 and C = 2
  // the control is about 62.05 and the income about 1.93, so the scale is 100 / 62.05 = 1.61.
  Real yscale = Real(100.0) / StudentX5(l, Z);
  // A negative control at the first grid point is refused: with the same numbers and h = 0.25 the
  // step form gives 0, the plain formula about -4.45.
  if (StudentX5(l, h) < 0.0) throw InvalidCoefficients{kDivByZero};
  Real by_income = Real(100.0) / TerminalIncome(l, Z);
  if (by_income < yscale) yscale = by_income;
  check_scale(yscale);
  OutTextXY(38, 46, Fix((Real(100.0) / yscale).v(), 5, 2));
  int dash = 0;
  TabulateYear5(l, [&](double z, double f, double x) {
    ++dash;
    int px = px_of(xscale, z);
    if (dash >= 1 && dash <= 8) PutPixel(px, py_of(yscale, x), 1);
    // Points 1 to 8 are drawn; point 9 sets the counter to -8 and the next eight raise it to 0
    // undrawn, so the dashes are 8 points on and 9 off.
    if (dash > 8) dash = -8;
    PutPixel(px, py_of(yscale, f), 1);
    DrainKeys();
  });
  PressAnyKey();
}

namespace {

// Year k's range of Z: k1^(k-1)·Z and k2^(k-1)·Z, the larger one Zmax.
void show_bounds(int k) {
  Lab& l = lab();
  StepWork& w = work();
  // For year 4 with Z = 100, k1 = 0.8 and k2 = 0.5 this gives 51.2 and 12.5. k must be at least 2,
  // as PowerN returns its base unchanged for an exponent of 0.
  w.zmax = (PowerN(l.task.k1, k - 1) * l.task.Z).v();
  w.zmin = (PowerN(l.task.k2, k - 1) * l.task.Z).v();
  if (w.zmax < w.zmin) std::swap(w.zmax, w.zmin);
  CellWrite(35, 4, "Zmax = " + Fix(w.zmax, 6, 3));
  CellWrite(35, 5, "Zmin = " + Fix(w.zmin, 6, 3));
  l.zmax_of_step[k] = w.zmax;
}

// The prompt at column 27 of text row `row` and its field at pixel column 456
// of that row, read into `value` until `accept` takes it; a beep at each refusal.
template <class Accept>
void ask_until(int row, std::string_view prompt, double& value, Accept accept) {
  for (;;) {
    CellWrite(27, row, prompt);
    value = InputReal(kNumberChars, 15, (row - 1) * 8, 456);
    if (accept(value)) return;
    Beep();
  }
}

// The curves from the start by the step up to Zmax, counted in a box.
void count_curves(double& zc) {
  StepWork& w = work();
  CellWrite(26, 10, Blanks(31));
  CellWrite(26, 11, "  ╔═════════════════════════╗  "_cp);
  CellWrite(26, 12, "  ║  Число кривых :         ║  "_cp);
  CellWrite(26, 13, "  ╚═════════════════════════╝  "_cp);
  CellWrite(26, 14, Blanks(31));
  w.curves = CountCurves(w.start, w.step, w.zmax, zc, [](int n) {
    CellWrite(49, 12, rtl::format_int(n, 2));
    DrainKeys();
  });
  pc::machine().delay(500);
}

// Year k's curves, one per start value, their maxima kept as the program's controls.
void draw_curves(int k, double zc) {
  Lab& l = lab();
  StepWork& w = work();
  chart_labels(k);
  w.yscale = scaling(zc, l.task.Z, -9e36, false);
  const int n = w.curves;
  PairTable& ctl = l.control[k];
  ctl.allocate(l.heap, n);
  ctl.count = n;
  Real z = w.start;
  // Repeated addition follows the rule by which CountCurves counted the starts; start + c·step
  // could round differently.
  for (int c = 1; c <= n; ++c, z += w.step) {
    CurveMax m = draw_curve(z.v(), l.task.Z);
    ctl.z(c) = z.v(), ctl.v(c) = m.x;
  }
  graph::OutTextXY(90, 12, "Построение графиков окончено. Приступайте к съему точек."_cp);
}

struct Scales {
  Real x, y;
};

// The program's maxima (broken line) against the student's picks (solid),
// blinking 11 times; returns the chart's scales.
Scales compare_maxima(int k) {
  using namespace graph;
  Lab& l = lab();
  const StepWork& w = work();
  const PairTable& ctl = l.control[k];
  const int n = w.curves;
  ClearArea(1, 10, 638, 198);
  DrawAxes();
  OutTextXY(516, 146, "z" + std::to_string(k - 1));
  OutTextXY(76, 24, "x");
  OutTextXY(76, 20, " *");
  OutTextXY(76, 28, " " + std::to_string(k));
  // The table ends at the last curve, so the control at Zmax is extended along the last segment,
  // for example from 48.5 to 51.2. lab.year must be k, because both calls choose their tables by
  // it.
  Scales s{Real(400.0) / w.zmax, Real(100.0) / StepIncome(l, w.zmax, InterpolateTable(l, w.zmax))};
  if (s.y < 0.0 || s.x < 0.0) throw InvalidCoefficients{kDivByZero};
  // The last entry of each table can lower the scale so that it still fits. A control of 0 is
  // skipped because the division would throw.
  for (double control : {ctl.v(n), l.pick[k].v(n)})
    if (control != 0 && Real(100.0) / control < s.y) s.y = Real(100.0) / control;
  OutTextXY(46, 46, Fix((Real(100.0) / s.y).v(), 6, 2));
  OutTextXY(490, 155, Fix(w.zmax, 4, 2));
  Line(225, 165, 325, 165);
  OutTextXY(334, 162, "- студент"_cp);
  SetLineStyle(kUserPattern, kBroken, kThin);
  Line(225, 175, 325, 175);
  OutTextXY(334, 172, "- компьютер"_cp);
  // Odd passes draw the broken line and even ones erase it, so 11 passes leave it visible. The
  // student's line is redrawn each time because erasing also cuts it where the two cross.
  for (int pass = 1; pass <= 11; ++pass) {
    SetColor(pass % 2 ? 7 : 0);
    SetLineStyle(kUserPattern, kBroken, kThin);
    polyline(ctl, n, s.x, s.y);
    SetLineStyle(kSolid, 0, kThin);
    SetColor(7);
    polyline(l.pick[k], n, s.x, s.y);
    pc::machine().delay(60);
  }
  PressAnyKey();
  return s;
}

// The Bellman function of year k plotted over the comparison chart, whose
// lines swap styles.
void bellman_table(int k, const Scales& s) {
  using namespace graph;
  Lab& l = lab();
  const StepWork& w = work();
  const int n = w.curves;
  ClearArea(100, 160, 487, 198);
  // The student's solid line is erased by redrawing it in colour 0 with the same scales; the
  // program's broken line and the axes are then redrawn where this cut them.
  SetColor(0);
  SetLineStyle(kSolid, 0, kThin);
  polyline(l.pick[k], n, s.x, s.y);
  SetColor(7);
  SetLineStyle(kUserPattern, kBroken, kThin);
  polyline(l.control[k], n, s.x, s.y);
  SetLineStyle(kSolid, 0, kThin);
  SetColor(7);
  DrawAxes();
  OutTextXY(76, 24, "    f");
  OutTextXY(76, 28, "     " + l.subscripts);
  OutTextXY(76, 20, "     *");
  Line(233, 160, 333, 160);
  OutTextXY(342, 157, "- f");
  OutTextXY(342, 160, "   " + l.subscripts);
  OutTextXY(342, 152, "   *");
  SetLineStyle(kUserPattern, kBroken, kThin);
  Line(233, 175, 333, 175);
  OutTextXY(342, 172, "- x");
  OutTextXY(342, 168, "   *");
  OutTextXY(342, 175, "   " + std::to_string(k));
  SetLineStyle(kSolid, 0, kThin);
  Real bx = Real(400.0) / w.zmax;
  // This fills bellman[k], which StepIncome reads as the next year's table once year k - 1 runs.
  TabulateBellman(l, k, w.zmax,
                  [&](double z, double f, double) { PutPixel(px_of(bx, z), py_of(s.y, f), 1); });
  PressAnyKey();
}

}  // namespace

void YearStep(int k) {
  // StepIncome and InterpolateTable choose their tables by this field, so it is set before
  // anything is computed.
  lab().year = k;
  StepWork& w = work();
  StepHeader(k);
  show_bounds(k);
  ask_until(7, "Введите начальное значение Z : "_cp, w.start,
            [&](double z) { return z >= w.zmin && z <= w.zmax; });
  double zc = 0;
  ask_until(8, "     Введите шаг изменения Z : "_cp, w.step,
            [&](double step) { return step > 0 && CountCurves(w.start, step, w.zmax, zc) > 0; });
  EnterStepCoefficients(k);
  count_curves(zc);
  draw_curves(k, zc);
  CrossHairPick(k);
  // The argument is evaluated first, so the comparison is shown and dismissed by a key before the
  // Bellman points go over it.
  bellman_table(k, compare_maxima(k));
}

void Year1Step() {
  using namespace graph;
  Lab& l = lab();
  StepWork& w = work();
  const TaskData& t = l.task;
  l.year = 1;
  StepHeader(1);
  CellWrite(35, 5, " Z = " + Fix(t.Z, 6, 3));
  EnterStepCoefficients(1);
  chart_labels(1);
  // The walk ends one grid step short of Z, at 99.75 for Z = 100.
  const double x_limit = (Real(t.Z) - Real(t.Z) / 400.0).v();
  w.yscale = scaling(t.Z, x_limit, -1, true);
  PairTable& ctl = l.control[1];
  ctl.allocate(l.heap, 1);
  ctl.count = 1;
  CurveMax m = draw_curve(t.Z, x_limit);
  l.comp_x1 = m.x;
  ctl.z(1) = t.Z, ctl.v(1) = m.x;
  OutTextXY(90, 12, "Построение графиков окончено. Приступайте к съему точки."_cp);
  CrossHairPick(1);
}

}  // namespace kortex
