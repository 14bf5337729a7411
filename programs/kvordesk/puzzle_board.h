// The 15-puzzle: the letter tiles A..O and the hole, moves by arrow key or
// by a click on a tile beside the hole, the scramble, the move counter and
// the win rule. No screen here; the puzzle view draws and feeds it.
#pragma once

#include <cstdint>

namespace kvordesk {

// The run time's 15-bit generator, seeded once.
class PuzzleRandom {
 public:
  explicit PuzzleRandom(uint32_t seed = 1) : state_(seed) {}
  void seed(uint32_t s) { state_ = s; }
  int next();  // 0 .. 32767

 private:
  uint32_t state_;
};

enum class PuzzleKey { Up, Down, Left, Right, Other };

class PuzzleBoard {
 public:
  char board[6][6];  // rows and columns 0..3 hold the tiles; ' ' is the hole
  int16_t moves = 0;
  bool solved = false;

  explicit PuzzleBoard(uint32_t seed);

  // What the view does with one input: after a win any key or click only
  // starts a new game; otherwise it moves and checks for the win.
  void key(PuzzleKey k);
  void click(int col, int row);

  void moveKey(PuzzleKey k);
  // The tile clicked at view column `col`, row `row` moves when beside the hole.
  void moveTile(int col, int row);
  void scramble();
  void winCheck();

  // The tile colour class of a letter A..O (a checkerboard), 0 for the hole.
  static int colourClass(char tile);

  static constexpr int kMoveLimit = 1000;
  static constexpr int kTileColumns = 12;  // 4 tiles of 3 columns; the counter lies right of them

 private:
  PuzzleRandom random_;
};

}  // namespace kvordesk
