// TCalcDisplay: the calculator's number line; it takes the keyboard and the
// buttons' broadcasts and feeds both, one character each, to the register.
#pragma once

#include <cstdint>

#include "calculator_state.h"
#include "framework/view.h"

namespace kvordesk {

inline constexpr uint16_t cmCalcButton = 200;

class TCalcDisplay : public fw::TView {
 public:
  explicit TCalcDisplay(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;

  void calcKey(unsigned char key);
  void clear() { calc.clear(); }

  CalcState calc;
};

}  // namespace kvordesk
