// The 15-puzzle board: scramble, moves by key and by click, the counter and
// the win rule.
#include "puzzle_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kvordesk {
namespace {

std::string tiles(const PuzzleBoard& b) {
  std::string s;
  for (int i = 0; i < 16; ++i) s += b.board[i / 4][i % 4];
  return s;
}

void setTiles(PuzzleBoard& b, const std::string& s) {
  for (int i = 0; i < 16; ++i) b.board[i / 4][i % 4] = s[static_cast<std::size_t>(i)];
  b.moves = 0;
  b.solved = false;
}

// Reachable from the solved board exactly when the inversions of the letters
// plus the hole's row counted from the bottom (1-based) are odd.
bool solvable(const std::string& s) {
  int inversions = 0, hole = 0;
  for (int i = 0; i < 16; ++i) {
    if (s[i] == ' ') {
      hole = i;
      continue;
    }
    for (int j = i + 1; j < 16; ++j)
      if (s[j] != ' ' && s[j] < s[i]) ++inversions;
  }
  return (inversions + (4 - hole / 4)) % 2 == 1;
}

const std::string kSolved = "ABCDEFGHIJKLMNO ";

TEST(PuzzleBoard, ScrambleLeavesASolvableShuffledBoard) {
  for (uint32_t seed : {0u, 1u, 7u, 1234u, 65535u, 0xDEADBEEFu}) {
    PuzzleBoard b(seed);
    const std::string s = tiles(b);
    std::string sorted = s;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, " ABCDEFGHIJKLMNO") << seed;
    EXPECT_TRUE(solvable(s)) << seed << " " << s;
    EXPECT_NE(s, kSolved) << seed;
    EXPECT_EQ(b.moves, 0);
    EXPECT_FALSE(b.solved);
    EXPECT_EQ(b.board[4][0], ' ');
    EXPECT_EQ(b.board[0][4], ' ');
  }
  EXPECT_EQ(tiles(PuzzleBoard(42)), tiles(PuzzleBoard(42)));
  EXPECT_NE(tiles(PuzzleBoard(42)), tiles(PuzzleBoard(43)));
}

TEST(PuzzleBoard, KeysSlideTheNeighbourIntoTheHole) {
  struct Case {
    PuzzleKey key;
    const char* after;
    int moves;
  } cases[] = {
      // hole at row 1, column 1
      {PuzzleKey::Up, "ABCDEJGHI KLMNOF", 1},    {PuzzleKey::Down, "A CDEBGHIJKLMNOF", 1},
      {PuzzleKey::Left, "ABCDEG HIJKLMNOF", 1},  {PuzzleKey::Right, "ABCD EGHIJKLMNOF", 1},
      {PuzzleKey::Other, "ABCDE GHIJKLMNOF", 0},
  };
  for (const Case& c : cases) {
    PuzzleBoard b(1);
    setTiles(b, "ABCDE GHIJKLMNOF");
    b.key(c.key);
    EXPECT_EQ(tiles(b), c.after);
    EXPECT_EQ(b.moves, c.moves);
  }
  PuzzleBoard edge(1);
  setTiles(edge, "ABCDEFGHIJKLMNO ");
  edge.moveKey(PuzzleKey::Up);
  edge.moveKey(PuzzleKey::Left);
  EXPECT_EQ(tiles(edge), kSolved);
  EXPECT_EQ(edge.moves, 0);
}

TEST(PuzzleBoard, ClicksMoveOnlyATileBesideTheHole) {
  struct Case {
    int col, row;
    const char* after;
  } cases[] = {
      // hole at row 2, column 1 (index 9)
      {6, 2, "ABCDEFGHIK LMNOJ"},  // right of the hole
      {0, 2, "ABCDEFGH IKLMNOJ"},  // left
      {4, 1, "ABCDE GHIFKLMNOJ"},  // above
      {5, 3, "ABCDEFGHINKLM OJ"},  // below
      {9, 2, "ABCDEFGHI KLMNOJ"},  // two cells away
      {0, 0, "ABCDEFGHI KLMNOJ"},
      {12, 1, "ABCDEFGHI KLMNOJ"},  // the counter column would read as the next row's tile
      {15, 1, "ABCDEFGHI KLMNOJ"},
      {17, 2, "ABCDEFGHI KLMNOJ"},
  };
  for (const Case& c : cases) {
    PuzzleBoard b(1);
    setTiles(b, "ABCDEFGHI KLMNOJ");
    b.click(c.col, c.row);
    EXPECT_EQ(tiles(b), c.after) << c.col << "," << c.row;
  }
}

TEST(PuzzleBoard, MoveCounterStopsAtOneThousand) {
  PuzzleBoard b(3);
  for (int i = 0; i < 1200; ++i) b.moveKey(i % 2 ? PuzzleKey::Left : PuzzleKey::Right);
  EXPECT_EQ(b.moves, 1000);
  b.moveKey(PuzzleKey::Up);
  b.moveKey(PuzzleKey::Down);
  EXPECT_EQ(b.moves, 1000);
}

TEST(PuzzleBoard, AfterAWinTheFirstInputOnlyStartsANewGame) {
  for (bool byClick : {false, true}) {
    PuzzleBoard b(5);
    setTiles(b, "ABCDEFGHIJKLMN O");
    b.moves = 41;
    if (byClick)
      b.click(10, 3);
    else
      b.key(PuzzleKey::Left);
    EXPECT_TRUE(b.solved);
    EXPECT_EQ(tiles(b), kSolved);
    EXPECT_EQ(b.moves, 42);

    if (byClick)
      b.click(10, 3);  // would move "O" back on a live board
    else
      b.key(PuzzleKey::Right);
    EXPECT_FALSE(b.solved);
    EXPECT_EQ(b.moves, 0);
    EXPECT_NE(tiles(b), kSolved);
    EXPECT_TRUE(solvable(tiles(b)));

    b.key(PuzzleKey::Other);
    EXPECT_EQ(b.moves, 0);
  }
}

TEST(PuzzleBoard, TileColoursFormACheckerboard) {
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(PuzzleBoard::colourClass(static_cast<char>('A' + i)), (i / 4 + i % 4) % 2) << i;
  EXPECT_EQ(PuzzleBoard::colourClass(' '), 0);
}

}  // namespace
}  // namespace kvordesk
