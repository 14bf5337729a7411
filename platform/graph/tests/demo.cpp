// A small graphics program for looking at the library and the front ends:
// a text page, then a CGA 640x200 page, then a CGA 320x200 page.
#include "graph/graph.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/video.h"

using namespace pc::literals;

namespace {

// Sixteen attributes of five cells fill the 80 columns of row 0. The background is a and the
// foreground 15 - a, so a = 1 gives 0x1E, the attribute also used for the sample text.
void text_page(pc::Machine& m) {
  for (int a = 0; a < 16; ++a)
    for (int x = 0; x < 5; ++x)
      m.text.put(a * 5 + x, 0,
                 {static_cast<uint8_t>('0' + a % 10), static_cast<uint8_t>(a << 4 | (15 - a))});
  std::string s{"Текст: ║╔═╗ ░▒▓ ►◄ Нажмите клавишу"_cp};
  for (size_t i = 0; i < s.size(); ++i)
    m.text.put(static_cast<int>(i) + 2, 2, {static_cast<uint8_t>(s[i]), 0x1E});
  m.text.set_cursor(2, 3);
}

void cga_hi(pc::Machine& m) {
  using namespace graph;
  // InitGraph takes both by reference and may write an error into the driver, so literals cannot
  // be passed.
  int d = CGA, md = CGAHi;
  InitGraph(d, md, "");
  // Masked with 1 in this 2-colour mode, so 7 draws as colour 1.
  SetColor(7);
  Rectangle(0, 4, 639, 199);
  SetLineStyle(kSolid, 0, kThick);
  Rectangle(267, 47, 380, 70);
  SetLineStyle(kUserPattern, 0xFF00, kThick);
  Line(20, 30, 200, 30);
  SetLineStyle(kDashed, 0, kThin);
  Line(20, 40, 200, 90);
  SetLineStyle(kSolid, 0, kThin);
  Circle(300, 120, 5);
  // The circle just drawn is the closed border; the default solid fill in the highest colour fills
  // it.
  FloodFill(300, 120, 7);
  Arc(330, 120, 0, 359, 3);
  SetTextStyle(kBitmapFont, kHorizontal, 4);
  SetTextJustify(kCentre, kTop);
  OutTextXY(320, 79, "Кортекс"_cp);
  SetTextStyle(kTriplexFont, kHorizontal, 4);
  SetTextJustify(kCentre, kCentre);
  OutTextXY(320, 148, "Dynamic Programming");
  SetTextStyle(kBitmapFont, kVertical, 1);
  SetTextJustify(kLeft, kTop);
  OutTextXY(600, 20, "u(t)");
  SetTextStyle(kBitmapFont, kHorizontal, 1);
  OutTextXY(272, 50, " Расчет"_cp);
  OutTextXY(272, 60, " Выход в ДОС"_cp);
  std::string box{" Нажмите ESC "_cp};
  // These are character cells, not pixels: column 60, row 20 starts at pixel (480, 160). A cell
  // write paints its background as well, unlike OutTextXY.
  for (size_t i = 0; i < box.size(); ++i)
    pc::graphics_put_char(m, 60 + static_cast<int>(i), 20, static_cast<uint8_t>(box[i]), 7);
}

void cga_colours() {
  using namespace graph;
  int d = CGA, md = CGAC1;
  InitGraph(d, md, "");
  SetTextJustify(kCentre, kCentre);
  OutTextXY(160, 7, "\x18\x19" + std::string("-Просмотр графиков Esc-Выход"_cp));
  // Colours 1, 2 and 3 go to rows 60, 80 and 100.
  for (int c = 1; c < 4; ++c) {
    SetColor(c);
    Line(20, 40 + c * 20, 300, 40 + c * 20);
  }
  // Ten pixels off, then six on. The line is wider than tall, so the pattern advances along x.
  SetLineStyle(kUserPattern, 0x003F, kThin);
  SetColor(3);
  Line(20, 166, 300, 66);
}

}  // namespace

// A key press ends each of the three pages. CloseGraph must come before the final two cells are
// put, so that they land on the text screen.
int graph_demo_main() {
  pc::Machine& m = pc::machine();
  text_page(m);
  m.read_key();
  cga_hi(m);
  m.read_key();
  cga_colours();
  m.read_key();
  graph::CloseGraph();
  m.text.put(0, 0, {'O', 7});
  m.text.put(1, 0, {'K', 7});
  return 0;
}
