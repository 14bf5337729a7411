// The menu bar on the top line and the boxes that drop from it. A menu
// session runs its own loop over the program's events (so idle work goes on)
// with the open box inserted in front of everything in the bar's owner.
#pragma once

#include "framework/menu.h"
#include "framework/view.h"

namespace fw {

class TMenuBox;

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu menu);
  const TPalette& getPalette() const override;
  // The item (searching submenus) whose accelerator is `keyCode`; null when none.
  const TMenuItem* findHotKey(uint16_t keyCode) const;
  TMenu menu;
};

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);
  void draw() override;
  void handleEvent(TEvent& event) override;
  // Runs a menu session from title `index`, opened at once or not; returns
  // the command chosen, 0 for none.
  uint16_t run(int index, bool open);
  int titleAt(int x) const;  // index of the title under column x, -1 when none
  int titleX(int index) const;
  int selected = -1;  // highlighted title while a session runs
};

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, TMenu menu);
  void draw() override;
  // The box that fits `menu` with its top-left corner near `where`, inside `limits`.
  static TRect boundsFor(const TMenu& menu, TPoint where, const TRect& limits);
  int itemAt(TPoint local) const;  // item index under a local point, -1 when none
  int current = -1;
};

}  // namespace fw
