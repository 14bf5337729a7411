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

class TGwMenuView : public fw::TMenuView {
 public:
  TGwMenuView(const fw::TRect& bounds, fw::TMenu menu, TGwMenuView* parent);
  uint16_t execute() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  virtual bool isHorizontal() const = 0;
  virtual fw::TRect getItemRect(int item) = 0;
  virtual void drawItem(int item);
  virtual TGwMenuView* newSubView(const fw::TRect& bounds, fw::TMenu menu, TGwMenuView* parent);
  // Index of the item with the hot letter (case ignored); -1 when none.
  int findItem(uint8_t ch) const;
  int itemAtGlobal(fw::TPoint where);
  TGwMenuView* topMenu();
  bool named(int item) const;

  TGwMenuView* parentMenu;
  int current = -1;
  int defaultItem = 0;

 protected:
  void drawFrame(fw::TRect r);
  std::vector<bool> disabled;
};

class TGwMenuBar : public TGwMenuView {
 public:
  // As high as the view font + 2.
  TGwMenuBar(const fw::TRect& bounds, fw::TMenu menu);
  bool isHorizontal() const override { return true; }
  fw::TRect getItemRect(int item) override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
};

class TGwMenuBox : public TGwMenuView {
 public:
  // Placed at bounds.a when it fits there, else flush with bounds.b.
  TGwMenuBox(const fw::TRect& bounds, fw::TMenu menu, TGwMenuView* parent);
  ~TGwMenuBox() override;
  bool isHorizontal() const override { return false; }
  fw::TRect getItemRect(int item) override;
  void draw() override;
  void setState(uint16_t aState, bool enable) override;

 private:
  std::vector<uint8_t> saveUnder;
  fw::TRect saveRect;
};

}  // namespace gw
