// TPuzzleView: the 15-puzzle's four rows of lettered tiles in checkerboard
// colours beside the move counter; arrows or clicks slide the tiles.
#pragma once

#include <cstdint>

#include "framework/view.h"
#include "puzzle_board.h"

namespace kvordesk {

class TPuzzleView : public fw::TView {
 public:
  explicit TPuzzleView(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;

  PuzzleBoard puzzle;

  // Where a new view takes its random seed: the clock's ticks; a test may
  // put a fixed one here.
  static uint32_t (*seedSource)();
};

}  // namespace kvordesk
