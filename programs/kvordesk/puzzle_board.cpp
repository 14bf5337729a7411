// The 15-puzzle's moves, scramble and win check.
#include "puzzle_board.h"

#include <cstring>

namespace kvordesk {

namespace {

// Holds the tiles as letters around one blank and plays by swapping that blank with a neighbour.
// key and click are the entries for input: after a win they only scramble, otherwise they move and
// then run winCheck. The constructor sets the tiles in order and scrambles them by ordinary moves,
// so every starting position can be solved.
constexpr char boardStart[] = "ABCDEFGHIJKLMNO ";
constexpr char solution[] = "ABCDEFGHIJKLMNO ";
constexpr int map[15] = {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1};

}  // namespace

int PuzzleRandom::next() {
  // Unsigned arithmetic wraps modulo 2^32 by design. From state 1 the new state is 22695478, and
  // its bits 16 to 30 give 346.
  state_ = state_ * 22695477u + 1u;
  return static_cast<int>((state_ >> 16) & 0x7FFF);
}

PuzzleBoard::PuzzleBoard(uint32_t seed) : random_(seed) {
  std::memset(board, ' ', sizeof board);
  for (int i = 0; i < 16; ++i) board[i / 4][i % 4] = boardStart[i];
  scramble();
}

int PuzzleBoard::colourClass(char tile) {
  if (tile < 'A' || tile > 'O') return 0;
  return map[tile - 'A'];
}

void PuzzleBoard::moveKey(PuzzleKey k) {
  int r = 0, c = 0;
  for (int i = 0; i < 16; ++i)
    if (board[i / 4][i % 4] == ' ') {
      r = i / 4;
      c = i % 4;
    }
  // Keys name the direction the tile travels, so Up takes the tile below the hole, at r + 1.
  int fr = r, fc = c;  // the tile that slides into the hole
  switch (k) {
    case PuzzleKey::Up:
      fr = r + 1;
      break;
    case PuzzleKey::Down:
      fr = r - 1;
      break;
    case PuzzleKey::Left:
      fc = c + 1;
      break;
    case PuzzleKey::Right:
      fc = c - 1;
      break;
    case PuzzleKey::Other:
      return;
  }
  // With the hole at that edge there is no tile to slide; the key is ignored and not counted.
  if (fr < 0 || fr > 3 || fc < 0 || fc > 3) return;
  board[r][c] = board[fr][fc];
  board[fr][fc] = ' ';
  if (moves < kMoveLimit) ++moves;
}

void PuzzleBoard::moveTile(int col, int row) {
  // Right of the tiles is the counter: a click there is on no tile.
  if (col < 0 || col >= kTileColumns || row < 0 || row > 3) return;
  int hole = 0;
  for (int i = 0; i < 16; ++i)
    if (board[i / 4][i % 4] == ' ') hole = i;
  // Compares cell numbers: hole 5 and a click on cell 6 give 1, so that tile slides left. Cells 3
  // and 4 also differ by 1 across a row end, but moveKey's bounds check rejects that move.
  switch (row * 4 + col / 3 - hole) {
    case 1:
      moveKey(PuzzleKey::Left);
      break;
    case 4:
      moveKey(PuzzleKey::Up);
      break;
    case -4:
      moveKey(PuzzleKey::Down);
      break;
    case -1:
      moveKey(PuzzleKey::Right);
      break;
    default:
      break;
  }
}

void PuzzleBoard::scramble() {
  moves = 0;
  solved = false;
  static constexpr PuzzleKey kTry[4] = {PuzzleKey::Up, PuzzleKey::Down, PuzzleKey::Right,
                                        PuzzleKey::Left};
  do {
    // A move that succeeds raises `moves` here and again in the loop condition, a blocked one only
    // in the condition. The loop therefore always ends, after at most 502 passes.
    moveKey(kTry[(random_.next() >> 4) % 4]);
  } while (moves++ <= 500);
  moves = 0;
}

void PuzzleBoard::winCheck() {
  for (int i = 0; i < 16; ++i)
    if (board[i / 4][i % 4] != solution[i]) return;
  solved = true;
}

void PuzzleBoard::key(PuzzleKey k) {
  if (solved) {
    scramble();
    return;
  }
  moveKey(k);
  winCheck();
}

void PuzzleBoard::click(int col, int row) {
  if (solved) {
    scramble();
    return;
  }
  moveTile(col, row);
  winCheck();
}

}  // namespace kvordesk
