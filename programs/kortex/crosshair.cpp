// The cross-hair over the curves (see crosshair.h). The control is kept as
// a whole count of double grid steps, so it never drifts left of the axis.
#include "crosshair.h"

#include <algorithm>
#include <string>

#include "graph/graph.h"
#include "keyboard.h"
#include "lab.h"
#include "pc/cp866.h"
#include "screen.h"

namespace kortex {

using namespace pc::literals;

// Lets the user walk a cross-hair along the income curves of year k and stores one picked point
// per curve in the year's pick table. Each pass computes the income at the current point, saves
// the screen strips under the two lines, draws them, waits for a key, then restores the strips.
// Left and right move along a curve, up and down change curves except in year 1.
void CrossHairPick(int k) {
  using namespace graph;
  Lab& l = lab();
  const StepWork& w = work();
  const bool year1 = k == 1;
  const Real Z = l.task.Z;
  // One step is two pixels wide: with Z = 100, dx is 0.5 and xscale is 4 pixels per unit.
  const Real dx = Real(2.0) * (Z / 400.0);
  const Real x_limit = year1 ? Z - Z / 400.0 : Z;
  const Real xscale = Real(400.0) / Z;
  const int n = year1 ? 1 : w.curves;
  l.year = k;
  Real z = year1 ? Z : Real(w.start);
  int c = 1, steps = 0, picked = 0;
  bool picked_now = false;
  PairTable& picks = l.pick[k];
  picks.allocate(l.heap, n);
  picks.count = n;
  // Picked controls are never negative, so -1 can mark a curve without a pick.
  for (int i = 1; i <= n; ++i) picks.v(i) = -1;

  const std::string kd(1, static_cast<char>('0' + k));
  const std::string km(1, static_cast<char>('0' + k - 1));
  if (year1) {
    OutTextXY(343, 172, "Перемещение по горизонтали : ў,Ў"_cp);
    OutTextXY(343, 180, "     Выбор точки максимума : ENTER"_cp);
    OutTextXY(343, 188, "       Окончить ввод точки : ESC"_cp);
    OutTextXY(8, 168, " Z  = ");
  } else {
    OutTextXY(343, 164, "Перемещение по горизонтали : ў,Ў   "_cp);
    OutTextXY(343, 172, "  Перемещение по вертикали : ∙,°   "_cp);
    OutTextXY(343, 180, "     Выбор точки максимума : ENTER "_cp);
    OutTextXY(343, 188, "       Окончить ввод точек : ESC   "_cp);
    OutTextXY(8, 168, " z" + km + " = ");
  }
  OutTextXY(8, 176, " x" + kd + " = ");
  OutTextXY(8, 184, " f" + Blanks(static_cast<int>(l.subscripts.size())) + " = ");
  OutTextXY(8, 188, "  " + l.subscripts);

  for (;;) {
    Real x = Real(steps) * dx;
    Real f = StepIncome(l, z, x);
    int py = Pixel((Real(150.0) - Real(w.yscale) * f).v());
    int px = Pixel((xscale * x + 100.0).v());
    // What lies under the cross-hair, within the screen.
    int sy = std::clamp(py, 0, 199);
    LabImage across(80, sy, px, std::min(sy + 1, 199));
    LabImage down(px, sy, px, 160);
    SetColor(7);
    Line(80, py, px, py);
    Line(px, py, px, 160);
    CellWrite(8, 22, Fix(z.v(), 6, 3));
    CellWrite(8, 23, Fix(x.v(), 6, 3));
    CellWrite(7 + static_cast<int>(l.subscripts.size()), 24, Fix(f.v(), 6, 3));
    int key = ReadKeyCode();
    bool done = false;
    switch (key) {
      case kKeyLeft:
        if (steps > 0) --steps;
        break;
      case kKeyRight:
        // A step right is taken only while the income is positive both here and at the next point.
        if (f > 0.0 && x <= x_limit && StepIncome(l, z, x + dx) > 0.0) ++steps;
        break;
      case kKeyDown:
        // Another curve is entered at its left end, as the old step count belongs to the curve
        // just left.
        if (!year1 && c > 1) z -= w.step, steps = 0, --c;
        break;
      case kKeyUp:
        if (!year1 && c < n) z += w.step, steps = 0, ++c;
        break;
      case 13:
        // The first pick on a curve stands; further presses of Enter there do nothing.
        if (picks.v(c) == -1) {
          picks.z(c) = z.v(), picks.v(c) = x.v();
          if (year1) l.stud.x[1] = x.v();
          picked_now = true;
          ++picked;
          Beep();
        }
        break;
      case 27:
        // Esc is ignored until every curve has its pick.
        done = picked == n;
        break;
      case 14:
        throw LabQuit{};
      default:
        break;
    }
    across.put(80, sy, kCopy);
    down.put(px, sy, kCopy);
    // The circle is drawn after the strips are put back, or the restore would erase the part of it
    // under the cross-hair. px and py still hold the picked point.
    if (picked_now) {
      Arc(px, py, 0, 359, 3);
      picked_now = false;
    }
    if (done) return;
  }
}

}  // namespace kortex
