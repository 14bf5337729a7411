// Boxes: the saved rectangle, the BIOS clear, the double frame; message boxes.
#include "box.h"

#include <string>

#include "colours.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "rtl/c_console.h"
#include "video.h"

namespace smo {

using namespace pc::literals;

Box::Box() : Atr(col.CWb), Frame_Atr(col.CLW) {}

Box::~Box() { close(); }

void Box::activate() {
  close();
  auto [x1, y1, x2, y2] = Crd;
  vid_buf.assign(static_cast<size_t>(x2 - x1 + 1) * 2 * (y2 - y1 + 1) + 10, 0);
  // A rectangle off the screen cannot be saved: a fault of the program.
  if (!console().gettext(x1 + 1, y1 + 1, x2 + 1, y2 + 1, vid_buf.data())) pc::exit_program(1);
  saved_ = true;
  pc::machine().text.scroll_down(0, x1, y1, x2, y2, Atr);
  if (!Frame) return;
  std::string bar(static_cast<size_t>(x2 - x1 - 1), '\xCD');
  print(x1, y1, Frame_Atr, "\xC9" + bar + "\xBB");
  for (int y = y1 + 1; y < y2; ++y) {
    print(x1, y, Frame_Atr, "\xBA");
    print(x2, y, Frame_Atr, "\xBA");
  }
  print(x1, y2, Frame_Atr, "\xC8" + bar + "\xBC");
}

void Box::close() {
  if (!saved_) return;
  saved_ = false;
  console().puttext(Crd[0] + 1, Crd[1] + 1, Crd[2] + 1, Crd[3] + 1, vid_buf.data());
  vid_buf.clear();
}

void Error_Box::Error_Box_Activate() {
  Crd[2] = 80 - Crd[0];
  if (Crd[1] >= 20) Crd[1] = 15;
  Crd[3] = Crd[1] + 5;
  activate();
  print(Crd[0] + 1, Crd[1] + 1, Atr, Mess);
  print(38, Crd[1] + 4, col.CCb, " Ok ");
  getsc();
  chatr(38, Crd[1] + 4, 4, col.CBW);
}

namespace {
void message(int x, int y, std::string_view text) {
  Error_Box b;
  b.Crd = {x, y, 0, 0};
  b.Mess = text;
  b.Error_Box_Activate();
}
}  // namespace

void err() { message(10, 10, " Нарушается условие стационарности ! Повторите ввод данных."_cp); }

void divide() { message(15, 10, " Ошибка: деление на 0. Повторите ввод данных."_cp); }

void overflow() { message(11, 10, " Ошибка: переполнение при расчете. Повторите ввод данных."_cp); }

}  // namespace smo
