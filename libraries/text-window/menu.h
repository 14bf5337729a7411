// The menu system: `HMenu`, items on one row (the menu bar and the value
// pickers), and `WMenu`, a framed pull-down. An item opens a submenu or names
// a handler; a handler chosen anywhere in the tree is run by the menu
// registered as `Global`, after every pull-down below it has been hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace text_window {

using Handler = std::function<void()>;

class HMenu;

struct Punkt {
  std::string_view str;  // drawn as is (the texts carry their own blanks)
  int16_t x = 0, y = 0;  // first character, 1-based
  HMenu* sm = nullptr;
  Handler func;
};

// One item as the constructors take it: column, row, text, handler, submenu.
struct Item {
  int x, y;
  std::string_view text;
  Handler func = nullptr;
  HMenu* sm = nullptr;
};

// The handler chosen in a submenu and not yet run, and the menu that runs them.
inline Handler F_Run;
inline HMenu* Global = nullptr;

class HMenu {
 public:
  HMenu(uint8_t n, uint8_t w, std::vector<Item> items);
  virtual ~HMenu() = default;
  HMenu(const HMenu&) = delete;
  HMenu& operator=(const HMenu&) = delete;

  // 0 for Esc without an exit handler, 1..N for a plain item, -(i + 1) when
  // the handler of item i was left in `F_Run` for the Global menu.
  virtual int activate();
  virtual void Hidden();
  virtual void Visible();

  // Only the first k items are drawn and reachable (within those constructed).
  void set_count(int k);
  void set_Global() { Global = this; }
  void set_exit(Handler f) { mexit = std::move(f); }

  int current() const { return R; }
  int count() const { return N; }

 protected:
  // Runs the key loop with the given moving keys (16-bit BIOS codes).
  int run(uint16_t back, uint16_t forward, bool down_chooses);
  void draw_item(int i, bool current);

  Handler mexit;
  std::vector<Punkt> mas;
  int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int16_t N = 0, R = 0;
  uint8_t n = 0, w = 0;
  std::vector<uint8_t> buf;
};

class WMenu : public HMenu {
 public:
  // `Ram` empty: no frame.
  WMenu(uint8_t n, uint8_t w, std::string_view Ram, std::string_view Zag, std::vector<Item> items);

  int activate() override;
  void Hidden() override;
  void Visible() override;

 private:
  std::string_view Ram, Zag;
};

}  // namespace text_window
