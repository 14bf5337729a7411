// The graphic menu bar and drop-down boxes: the framework's menu data,
// commands and accelerators, laid out in pixels with the view font, a modal
// loop that redraws only the items that change, boxes that save the screen
// under them and put it back when they close, and boxes that open upward
// near the bottom of the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/menu_view.h"

namespace gw {

// What the bar and the boxes share (each is also the framework's view of
// its kind, reached through view()).
class TGwMenuView {
 public:
  explicit TGwMenuView(TGwMenuView* parent) : parentMenu(parent) {}
  virtual ~TGwMenuView() = default;
  virtual fw::TMenuView& view() = 0;
  // The modal menu loop; the command chosen, 0 for none.
  uint16_t runMenu();
  // The enabled state of this level's items followed (cmCommandSetChanged).
  bool itemStatesChanged(fw::TEvent& event);
  static const fw::TPalette& menuPalette();
  virtual bool isHorizontal() const = 0;
  virtual fw::TRect getItemRect(int item) = 0;
  virtual void drawItem(int item);
  virtual TGwMenuView* newSubView(const fw::TRect& bounds, fw::TMenu menu, TGwMenuView* parent);
  fw::TMenu& menu() { return view().menu; }
  // Index of the item with the hot letter (case ignored); -1 when none.
  int findItem(uint8_t ch);
  int itemAtGlobal(fw::TPoint where);
  TGwMenuView* topMenu();
  bool named(int item);

  TGwMenuView* parentMenu;
  int current = -1;
  int defaultItem = 0;

 protected:
  void drawFrame(fw::TRect r);
  void noteStates();
  std::vector<bool> disabled;
};

class TGwMenuBar : public fw::TMenuBar, public TGwMenuView {
 public:
  // As high as the view font + 2.
  TGwMenuBar(const fw::TRect& bounds, fw::TMenu menu);
  fw::TMenuView& view() override { return *this; }
  uint16_t execute() override { return runMenu(); }
  const fw::TPalette& getPalette() const override { return menuPalette(); }
  bool isHorizontal() const override { return true; }
  fw::TRect getItemRect(int item) override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
};

class TGwMenuBox : public fw::TMenuBox, public TGwMenuView {
 public:
  // Placed at bounds.a when it fits there, else flush with bounds.b.
  TGwMenuBox(const fw::TRect& bounds, fw::TMenu menu, TGwMenuView* parent);
  ~TGwMenuBox() override;
  fw::TMenuView& view() override { return *this; }
  uint16_t execute() override { return runMenu(); }
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override { return menuPalette(); }
  bool isHorizontal() const override { return false; }
  fw::TRect getItemRect(int item) override;
  void draw() override;
  void setState(uint16_t aState, bool enable) override;

 private:
  std::vector<uint8_t> saveUnder;
  fw::TRect saveRect;
};

}  // namespace gw
