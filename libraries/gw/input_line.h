// The graphic input line: the framework's editing and data transfer, drawn
// in a font whose characters may differ in width, scrolled by pixels in
// whole characters, with an exclusive-or caret of its own, margin arrows that
// scroll under the mouse, mouse selection and a password style.
#pragma once

#include <cstdint>

#include "framework/input_line.h"
#include "gw/input_measure.h"

namespace gw {

class TGwFont;

// Flags: text area centred vertically, at the bottom, full margins with
// scroll arrows, password style.
inline constexpr uint8_t ilGwCentre = 0x01, ilGwBottom = 0x02, ilGwArrows = 0x10,
                         ilGwPassword = 0x20;

class TGwInputLine : public fw::TInputLine {
 public:
  // Up to `aMaxLen` characters, in SysFont with flags 0x11.
  TGwInputLine(const fw::TRect& bounds, int aMaxLen);
  TGwInputLine(const fw::TRect& bounds, int aMaxLen, TGwFont* aFont, uint8_t aFlags);
  ~TGwInputLine() override;

  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const fw::TPalette& getPalette() const override;
  virtual void drawCaret(int x, int y, bool overwrite);
  void setupTextRect();
  void selectAll(bool enable);

  InputMeasure measure() const;
  TGwFont* font;
  fw::TRect textRect;
  uint8_t flags;

 private:
  void drawText();
  void drawMargins(int highlight);
  int scrolling = 0;  // the direction the mouse scrolls (for the arrows)
};

}  // namespace gw
