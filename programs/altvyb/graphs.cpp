// Utility graphs. The curve is schematic: only the labels carry the values.
#include "graphs.h"

#include "console.h"
#include "graph/graph.h"
#include "messages.h"
#include "pc/cp866.h"
#include "pc/machine.h"

namespace altvyb {

using namespace pc::literals;

namespace {

// Draws one schematic utility curve per criterion and lets the user page through them. Grafic
// checks that criteria exist, opens graphics through graph_init, then redraws the page with
// draw_page after each key until Esc. draw_page clears the screen and hands the values to graphmin
// or graphmax, whose coordinates are fixed, so a new value changes a label and not the shape. The
// line style is shared state of the graphics library, so a curve that switches to dashed lines
// must switch back to solid before the next page.
void axes() {
  graph::Line(16, 166, 16, 33);
  graph::Line(16, 33, 13, 36);
  graph::Line(16, 33, 19, 36);
  graph::Line(16, 166, 288, 166);
  graph::Line(288, 166, 285, 163);
  graph::Line(288, 166, 285, 169);
}

// The pattern 003Fh has six of its sixteen bits set: six pixels drawn, ten skipped.
void dashed() { graph::SetLineStyle(graph::kUserPattern, 0x003F, graph::kThin); }
void solid() { graph::SetLineStyle(graph::kSolid, 0, graph::kThin); }

void draw_page(const VRK& m, int c) {
  graph::ClearDevice();
  graph::OutTextXY(160, 7, "↑↓-Просмотр графиков Esc-Выход"_cp);
  std::string caption{" -Критерий Направление экстремума на m  "_cp};
  // A single digit is enough because c runs from 0 to 8 at most, giving '1' to '9'.
  caption[0] = static_cast<char>('1' + c);
  const bool minimised = m.KritOgr[c][0] != 0;
  // The caption ends in "m" and two blanks, which become "min" or "max".
  caption.replace(caption.size() - 2, 2, minimised ? "in" : "ax");
  graph::OutTextXY(159, 193, caption);
  if (minimised)
    graphmin(m.KritOgr[c][2], m.KritOgr[c][1]);
  else
    graphmax(m.KritOgr[c][2], m.KritOgr[c][1]);
}

}  // namespace

std::string graph_error_text(int code) {
  switch (code) {
    case graph::kNoDisplay:
      return std::string{"нет графического дисплея"_cp};
    case graph::kNoDriver:
      return std::string{"не найден драйвер CGA"_cp};
    default:
      return fmt(std::string{"код ошибки %d"_cp}.c_str(), code);
  }
}

// Returns the error instead of leaving it to be asked for again, since reading GraphResult resets
// it.
int graph_init() {
  pc::FrontEnd* fe = pc::machine().front_end();
  if (fe && !fe->shows_graphics()) return graph::kNoDisplay;
  if (graph::RegisterBGIdriver(graph::CGA) < 0) return graph::GraphResult();
  int driver = graph::CGA, mode = graph::CGAC1;
  graph::InitGraph(driver, mode, "");
  // InitGraph takes the driver by reference and reports failure by making it negative.
  if (driver < 0) return graph::GraphResult();
  graph::SetTextJustify(graph::kCentre, graph::kCentre);
  return 0;
}

// y grows downwards: 66 is utility 1 and 166, the axis, is utility 0. The curve is flat up to the
// best value, falls to 0 at the worst, then drops more steeply below the axis.
void graphmin(float best, float worst) {
  axes();
  graph::Line(0, 66, 80, 66);
  graph::Line(80, 66, 240, 166);
  graph::Line(240, 166, 256, 198);
  graph::OutTextXY(8, 74, "1");
  graph::OutTextXY(80, 174, fmt("%2.2f", unsigned_zero(best)));
  graph::OutTextXY(220, 174, fmt("%2.2f", unsigned_zero(worst)));
  dashed();
  graph::Line(80, 66, 80, 166);
  solid();
}

// The mirror image of graphmin: the best value is on the right, at x = 240, and the worst on the
// left, at x = 80.
void graphmax(float best, float worst) {
  axes();
  graph::Line(320, 66, 240, 66);
  graph::Line(240, 66, 80, 166);
  graph::Line(80, 166, 64, 198);
  graph::OutTextXY(8, 74, "1");
  graph::OutTextXY(250, 174, fmt("%2.2f", unsigned_zero(best)));
  graph::OutTextXY(100, 174, fmt("%2.2f", unsigned_zero(worst)));
  dashed();
  graph::Line(235, 66, 16, 66);
  graph::Line(240, 66, 240, 166);
  solid();
}

void Grafic(VRK& m) {
  if (!m.flKrit) {
    message(10, 10, "Неизвестны критерии"_cp);
    return;
  }
  if (int err = graph_init(); err < 0) {
    // The program went on in text with everything typed so far.
    message(10, 10, "Ошибка графики ! "_cp.data() + graph_error_text(err));
    return;
  }
  // The index stops at both ends instead of wrapping, so it stays a valid row of KritOgr.
  int c = 0;
  for (;;) {
    draw_page(m, c);
    uint16_t code = read_code();
    if (code == key::kEsc) break;
    if (code == key::kUp && c > 0)
      --c;
    else if (code == key::kDown && c < m.nKrit - 1)
      ++c;
  }
  graph::CloseGraph();
}

}  // namespace altvyb
