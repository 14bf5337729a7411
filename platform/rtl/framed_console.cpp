// The framed-window console (see framed_console.h).
#include "rtl/framed_console.h"

#include "pc/machine.h"
#include "rtl/line_editor.h"
#include "rtl/number_format.h"

namespace rtl {
namespace {

// Single-line frame pieces in code page 866.
constexpr uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9,
                  kHorizontal = 0xC4, kVertical = 0xB3;

}  // namespace

// Keeps numbered windows on a stack over one shared text page and one shared screen cursor. Making
// a window saves the cells it covers, draws the frame, pushes the window and makes it current;
// removing it puts the cells back. Every change of the current window goes through activate, which
// stores the cursor of the window being left and restores that of the one entered. Writing,
// clearing, removing and reading a number need a current window and throw without one.
FramedConsole::Window& FramedConsole::cur() {
  if (current_ < 0) throw NoWindowError();
  return stack_[current_];
}

int FramedConsole::current() const { return current_ < 0 ? -1 : stack_[current_].number; }

void FramedConsole::activate(int index) {
  auto& page = pc::machine().text;
  if (current_ >= 0 && current_ < static_cast<int>(stack_.size())) {
    stack_[current_].cx = page.cursor_x();
    stack_[current_].cy = page.cursor_y();
  }
  current_ = index;
  if (index >= 0) page.set_cursor(stack_[index].cx, stack_[index].cy);
}

void FramedConsole::draw_frame(const Window& w, uint8_t a, std::string_view header) {
  auto& page = pc::machine().text;
  for (int x = w.left + 1; x < w.right; ++x) {
    page.put(x, w.top, {kHorizontal, a});
    page.put(x, w.bottom, {kHorizontal, a});
  }
  for (int y = w.top + 1; y < w.bottom; ++y) {
    page.put(w.left, y, {kVertical, a});
    page.put(w.right, y, {kVertical, a});
  }
  page.put(w.left, w.top, {kTopLeft, a});
  page.put(w.right, w.top, {kTopRight, a});
  page.put(w.left, w.bottom, {kBottomLeft, a});
  page.put(w.right, w.bottom, {kBottomRight, a});
  int room = w.right - w.left - 1;
  // A header longer than the inner width is cut, so the corners survive. With room 18 and a
  // 4-character header there are 7 border cells on each side; an odd cell left over goes to the
  // right.
  header = header.substr(0, room);
  int x = w.left + 1 + (room - static_cast<int>(header.size())) / 2;
  for (char c : header) page.put(x++, w.top, {static_cast<uint8_t>(c), a});
}

bool FramedConsole::make_window(int number, uint8_t attr, uint8_t frame_attr,
                                std::string_view header, int top, int left, int rows, int cols) {
  int right = left + cols - 1, bottom = top + rows - 1;
  bool framed = frame_attr != 0;
  if (top < 0 || left < 0 || rows < 1 || cols < 1 || right > 79 || bottom > 24) return false;
  // Three rows and columns are the least that leave one cell inside the frame.
  if (framed && (rows < 3 || cols < 3)) return false;
  Window w{number, left, top, right, bottom, {}, {}, 0, 0};
  auto& page = pc::machine().text;
  // Saved before anything is drawn, row by row, the same order in which remove puts the cells
  // back.
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) w.behind.push_back(page.get(x, y));
  int f = framed ? 1 : 0;
  int cx = page.cursor_x(), cy = page.cursor_y();
  // The inner window takes 1-based edges: a framed window at left 10 with 20 columns ends at 29,
  // and its inside runs from 12 to 29 in 1-based columns.
  w.inside.set(left + f + 1, top + f + 1, right - f + 1, bottom - f + 1);
  // Setting the inner window moves the screen cursor. It is put back here because activate, below,
  // stores it as the position of the window being left.
  page.set_cursor(cx, cy);
  w.inside.set_attr(attr);
  if (framed) draw_frame(w, frame_attr, header);
  stack_.push_back(std::move(w));
  // The window must already be on the stack, since activate looks it up by index. The clear that
  // follows then acts on it and sends its cursor home.
  activate(static_cast<int>(stack_.size()) - 1);
  clear();
  return true;
}

void FramedConsole::clear() { cur().inside.clear(); }

void FramedConsole::remove() {
  Window& w = cur();
  auto& page = pc::machine().text;
  size_t i = 0;
  for (int y = w.top; y <= w.bottom; ++y)
    for (int x = w.left; x <= w.right; ++x) page.put(x, y, w.behind[i++]);
  int gone = current_;
  stack_.erase(stack_.begin() + gone);
  // Forgetting the current index keeps activate from storing the removed window's cursor in
  // whichever window has moved into its place.
  current_ = -1;
  // The window just beneath becomes current; when the bottom one goes, the next one has moved down
  // to index 0.
  activate(stack_.empty() ? -1 : (gone > 0 ? gone - 1 : 0));
}

bool FramedConsole::select(int number) {
  // Searched from the top, so the newest of several windows with the same number is chosen. The
  // stack order and the screen contents stay as they are.
  for (int i = static_cast<int>(stack_.size()) - 1; i >= 0; --i)
    if (stack_[i].number == number) {
      activate(i);
      return true;
    }
  return false;
}

void FramedConsole::write(std::string_view text) { cur().inside.write(text); }
void FramedConsole::write_real(double v) { cur().inside.write(format_g(v)); }
void FramedConsole::newline() { cur().inside.newline(); }

std::optional<double> FramedConsole::read_real() {
  return parse_real(read_line(cur().inside, keys_));
}

pc::Key FramedConsole::read_key() { return keys_.read_key(); }

}  // namespace rtl
