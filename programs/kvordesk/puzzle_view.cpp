// The 15-puzzle view.
#include "puzzle_view.h"

#include <cstdio>

#include "pc/cp866.h"
#include "pc/machine.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

namespace {
// Shows a PuzzleBoard and turns mouse presses and arrow keys into its clicks and keys. The board
// is seeded once, through seedSource, when the view is constructed. handleEvent changes the board,
// clears the event and redraws, and draw reads everything from the board.
uint32_t clockSeed() { return pc::machine().clock.ticks(); }
}  // namespace

// The constructor calls through this pointer, so a replacement must be set before the view is
// created.
uint32_t (*TPuzzleView::seedSource)() = clockSeed;

TPuzzleView::TPuzzleView(const TRect& bounds) : TView(bounds), puzzle(seedSource()) {
  // Without this the view could not be selected and would get no arrow keys.
  options |= ofSelectable;
}

const TPalette& TPuzzleView::getPalette() const {
  static const TPalette p("\x06\x07", 2);
  return p;
}

void TPuzzleView::draw() {
  const uint8_t plain = mapColor(1);
  const uint8_t other = mapColor(2);
  for (int row = 0; row < 4; ++row) {
    TDrawBuffer b;
    b.moveChar(0, ' ', plain, size.x);
    for (int j = 0; j < 4; ++j) {
      const char tile = puzzle.board[row][j];
      // Once solved, all tiles take the plain colour, which is the only sign of a win.
      const bool lit = !puzzle.solved && PuzzleBoard::colourClass(tile) == 1;
      const char cell[3] = {' ', tile, ' '};
      b.moveStr(3 * j, std::string_view(cell, 3), lit ? other : plain);
    }
    if (row == 1) b.moveStr(13, "Ходов"_cp, plain);
    if (row == 2) {
      char n[8];
      std::snprintf(n, sizeof n, "%d", puzzle.moves);
      b.moveStr(14, n, plain);
    }
    writeLine(0, row, size.x, 1, b);
  }
}

void TPuzzleView::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  // Tested first so that the input starting a new game does not also move a tile; the cleared
  // event matches neither branch below.
  if (puzzle.solved && (event.what & (evMouse | evKeyboard))) {
    puzzle.scramble();
    drawView();
    clearEvent(event);
  }
  if (event.what == evMouseDown) {
    // The board expects columns and rows counted from the view's own corner.
    const TPoint p = makeLocal(event.mouse.where);
    puzzle.click(p.x, p.y);
    clearEvent(event);
    drawView();
  } else if (event.what == evKeyDown) {
    // Keys other than arrows stay Other: they move nothing, but the event is still consumed.
    PuzzleKey k = PuzzleKey::Other;
    switch (event.keyDown.keyCode) {
      case kbUp:
        k = PuzzleKey::Up;
        break;
      case kbDown:
        k = PuzzleKey::Down;
        break;
      case kbLeft:
        k = PuzzleKey::Left;
        break;
      case kbRight:
        k = PuzzleKey::Right;
        break;
      default:
        break;
    }
    puzzle.key(k);
    clearEvent(event);
    drawView();
  }
}

}  // namespace kvordesk
