// List entry: ten fields to a row from (11, 10), five rows, then round again.
#include "list_input.h"

#include "box.h"
#include "colours.h"
#include "input_window.h"
#include "pc/cp866.h"
#include "video.h"

namespace smo {

using namespace pc::literals;

int CI::cunning_input(std::string_view prompt, int max) {
  Box box;
  box.Crd = {10, 5, 71, 16};
  box.Atr = col.CBW;
  box.Frame_Atr = col.CBW;
  box.activate();
  // At least one element, because the loop writes `Values[0]` before it compares with `max`.
  Values.assign(max > 0 ? max : 1, 0.0f);
  print(12, 7, col.CBW, prompt);
  print_help("Enter переход к следующему  F2 окончание ввода."_cp);
  // Its constructor clears `flag`, without which the loop might not start.
  Input_window_float w;
  w.Active_Atr = col.CCb;
  int count = 0, index = 0, x = 11, y = 10;
  bool first = true;
  while (flag == 0) {
    w.X = x;
    w.Y = y;
    // Counts during the first pass; later visits keep their values. With `max` 3, F2 on the second
    // field returns 2.
    if (first) {
      Values[index] = 0.0f;
      ++count;
    }
    Values[index] = w.activate_float(Values[index]);
    if (index + 1 >= max) {
      index = 0;
      x = 11;
      y = 10;
      first = false;
    } else {
      ++index;
      // Columns run 11, 17, ... 65, so the tenth field of a row is the one past 64.
      if (x > 64) {
        x = 11;
        y = y >= 14 ? 10 : y + 1;
      } else {
        x += 6;
      }
    }
  }
  return count;
}

}  // namespace smo
