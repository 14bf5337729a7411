// The framed-window console of the run time under `pivotcalc`-style programs:
// numbered windows on a stack, each with a text attribute, an optional
// single-line frame (frame attribute 0: none) with its header centred in the
// top border, and its own cursor. Coordinates are 0-based; a window's size
// includes its frame. Making a window saves what it covers; removing it puts
// that back and makes the previous window current. Output wraps at the
// window's inner width and scrolls inside it. Reading a real reads one typed
// line and fails (as a result) when the line is not a number.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pc/keys.h"
#include "pc/text_page.h"
#include "rtl/key_reader.h"
#include "rtl/text_window.h"

namespace rtl {

struct NoWindowError : std::logic_error {
  NoWindowError() : std::logic_error("no window") {}
};

class FramedConsole {
 public:
  // False (nothing made) when the rectangle leaves the screen or a frame
  // leaves no inside.
  bool make_window(int number, uint8_t attr, uint8_t frame_attr, std::string_view header, int top,
                   int left, int rows, int cols);
  void clear();   // the inside, cursor home
  void remove();  // throws NoWindowError when there is none
  bool select(int number);
  int current() const;  // its number; -1 when there is none

  void write(std::string_view text);
  void write_real(double v);  // "%g"
  void newline();

  std::optional<double> read_real();
  pc::Key read_key();  // one whole key

  KeyReader& keys() { return keys_; }

 private:
  struct Window {
    int number;
    int left, top, right, bottom;  // the whole rectangle, frame included
    TextWindow inside;
    std::vector<pc::Cell> behind;
    int cx, cy;  // its cursor while another window is current
  };
  Window& cur();
  void activate(int index);
  void draw_frame(const Window& w, uint8_t frame_attr, std::string_view header);

  std::vector<Window> stack_;
  int current_ = -1;
  KeyReader keys_;
};

}  // namespace rtl
