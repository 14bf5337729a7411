// The desk gadgets run headless from the first menu: the calculator by keys
// and by clicks, the ASCII table's report line, the calendar's pages and the
// puzzle with a fixed seed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "puzzle_board.h"
#include "puzzle_view.h"
#include "testing/script_run.h"

// Runs the whole program once per script and judges it by what it leaves on the screen. A script
// is a string of keys, clicks and snap:name marks that run_script feeds to kvordesk_main; the
// result holds the text and the colour attributes of each named snapshot. The tests cut cells out
// of those snapshots with cols and attrAt and compare them with fixed strings or, for the puzzle,
// with a second board moved in step. Each script ends with Alt-X, and the exit status is checked
// before the snapshots are read.
int kvordesk_main();

namespace {

using testing_support::run_script;
using testing_support::RunResult;

// Columns [from, from + n) of row `y`, UTF-8.
std::string cols(const RunResult& r, const std::string& snap, int y, int from, int n) {
  // The row is UTF-8, so byte offsets are not screen columns. The loop steps one character at a
  // time and counts each as one column; a row that ends early simply gives a shorter result.
  const std::string row = r.row(snap, y);
  std::string out;
  int col = 0;
  for (size_t i = 0; i < row.size();) {
    // A character takes its first byte plus the continuation bytes, those of the form 10xxxxxx.
    // The frame character ║ is three bytes, so len becomes 3 while col moves by 1.
    size_t len = 1;
    while (i + len < row.size() && (static_cast<unsigned char>(row[i + len]) & 0xC0) == 0x80) ++len;
    if (col >= from && col < from + n) out += row.substr(i, len);
    ++col;
    i += len;
  }
  return out;
}

int attrAt(const RunResult& r, const std::string& snap, int x, int y) {
  // The attribute dump has two hex digits per cell and one extra character per row: 80 * 2 + 1 =
  // 161. Cell (5,7) is therefore read at 7 * 161 + 10 = 1137.
  const std::string& a = r.snap(snap).attr;
  return std::stoi(a.substr(static_cast<size_t>(y * 161 + x * 2), 2), nullptr, 16);
}

// The calculator opens at screen (5,4); its display is row 6, columns 8..25.
const char* const kOpenCalc = "Enter F10 Enter \"к\" ";
// The 18 columns keep their padding, so the expected strings also pin the right alignment and the
// blank after the last digit.
std::string display(const RunResult& r, const std::string& snap) { return cols(r, snap, 6, 8, 18); }

// Where to click the calculator button of `key`.
std::string clickOn(char32_t key) {
  // The keys are listed in button order, four to a row, so the index gives both row and column. A
  // character that is not in the string would yield a position off the buttons, so callers must
  // pass only these.
  const std::u32string keys = U"C←%ё789/456*123-0.=+";
  const int i = static_cast<int>(keys.find(key));
  // Buttons repeat every 5 columns and 2 rows; the constants add the window's corner (5,4) and the
  // offset into the button. For "5", i is 9, so x = 1 * 5 + 8 = 13 and y = 2 * 2 + 8 = 12.
  const int x = (i % 4) * 5 + 2 + 5 + 1, y = (i / 4) * 2 + 4 + 4;
  return "click:" + std::to_string(x) + "," + std::to_string(y) + " ";
}

// All cases share one run. They fix less obvious rules too: a second "=" does not repeat the
// addition, 10% after 50+ counts as 5, the sixteenth digit is dropped, and after a division by
// zero digits are ignored until C in either case clears the error.
TEST(Gadgets, CalculatorByKeys) {
  struct Case {
    const char* keys;
    const char* display;
  } cases[] = {
      {"\"2+3=\"", "                5 "},
      {"\"2+3==\"", "                5 "},
      {"\"50+10%\"", "               55 "},
      {"\"1/3*3=\"", "         0.999999 "},
      {"\"5ё*2=\"", "              -10 "},
      {"\"12\" Backspace", "                1 "},
      {"\"12\" Esc Esc Esc", "                0 "},
      {"\"3*4\" Enter", "               12 "},
      {"\"1234567890123456\"", "  123456789012345 "},
      {"\"1/0=\"", "           Ошибка "},
      {"\"1/0=7+\"", "           Ошибка "},
      {"\"1/0=c\"", "                0 "},
  };
  // Each case starts with "C", because the calculator stays open and would otherwise carry the
  // last result or error into the next one.
  std::string script = kOpenCalc;
  int n = 0;
  for (const auto& c : cases)
    script += "\"C\" " + std::string(c.keys) + " snap:c" + std::to_string(n++) + " ";
  auto r = run_script("kvordesk", kvordesk_main, script + "Alt-F3 snap:closed Alt-X");
  ASSERT_EQ(r.status, 0) << r.err;
  // The second pass counts again from 0 so that it meets the names c0, c1 and so on in the order
  // the script took them.
  n = 0;
  for (const auto& c : cases) EXPECT_EQ(display(r, "c" + std::to_string(n++)), c.display) << c.keys;
  EXPECT_EQ(r.row("closed", 4).find("Калькулятор"), std::string::npos);
}

TEST(Gadgets, CalculatorByClicks) {
  struct Case {
    std::u32string keys;
    const char* display;
  } cases[] = {
      {U"12+3=", "               15 "},  {U"50+10%", "               55 "},
      {U"7ё-2=", "               -9 "},  {U"12←", "                1 "},
      {U"8/0=", "           Ошибка "},   {U"8/0=C", "                0 "},
      {U"2.5*4=", "               10 "},
  };
  for (const auto& c : cases) {
    // Here each case gets a run of its own, so no clearing press is needed before the first
    // button.
    std::string script = kOpenCalc;
    for (char32_t k : c.keys) script += clickOn(k);
    auto r = run_script("kvordesk", kvordesk_main, script + "snap:s Alt-X");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(display(r, "s"), c.display) << script;
  }
}

TEST(Gadgets, FirstClickOnAnInactiveCalculatorPressesTheButton) {
  // The calendar opened over the calculator takes the focus; the click on
  // "+" brings the calculator back and counts as a press.
  auto r = run_script("kvordesk", kvordesk_main,
                      std::string(kOpenCalc) + "\"7\" F10 Enter \"л\" snap:cal " + clickOn(U'+') +
                          "\"2=\" snap:s Alt-X");
  ASSERT_EQ(r.status, 0) << r.err;
  // This proves the calendar was open when the click came. The "+" button is hit at (23,16),
  // outside the calendar's frame.
  EXPECT_NE(r.row("cal", 2).find("Календарь"), std::string::npos);
  // 7, the clicked + and 2= make 9. Had the click only raised the window, the 2 would have been
  // appended to the 7.
  EXPECT_EQ(display(r, "s"), "                9 ");
}

// The ASCII table's grid starts at screen (1,2); its report line is row 11.
TEST(Gadgets, AsciiTableReportsTheFocusedCharacter) {
  // The grid has 32 characters to a row, so a cell's code is row * 32 + column. Home, Right, Down
  // leads to 0 + 1 + 32 = 33, and the mouse at (6,4) is column 5 of row 2, 64 + 5 = 69.
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F10 Enter \"т\" snap:start \"A\" snap:a End snap:last Home Right Down "
                      "snap:moved mousedown:3,3 mousemove:6,4 snap:drag mousemove:60,4 snap:out "
                      "mouseup:60,4 snap:up Alt-F3 snap:closed Alt-X");
  ASSERT_EQ(r.status, 0) << r.err;
  struct Case {
    const char* snap;
    const char* line;
  } cases[] = {
      {"start", " Текст:   Десятич:   0 Шест:  0 "},
      {"a", " Текст: A Десятич:  65 Шест: 41 "},
      {"last", " Текст: \u00A0 Десятич: 255 Шест: FF "},
      {"moved", " Текст: ! Десятич:  33 Шест: 21 "},
      {"drag", " Текст: E Десятич:  69 Шест: 45 "},
      {"out", " Текст: E Десятич:  69 Шест: 45 "},
      {"up", " Текст: E Десятич:  69 Шест: 45 "},
  };
  // The "out" and "up" lines equal the "drag" line: moving the held mouse to column 60, outside
  // the table, and releasing it there must leave the last character reported.
  for (const auto& c : cases) EXPECT_EQ(cols(r, c.snap, 11, 1, 32), c.line) << c.snap;
  EXPECT_EQ(cols(r, "start", 1, 0, 34), "╔═[■]════ ASCII Таблица ═════════╗");
  EXPECT_EQ(cols(r, "start", 4, 1, 32), "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_");
  EXPECT_EQ(r.row("closed", 1).find("ASCII"), std::string::npos);
}

// Gives noon UTC of the date, so that a local time less than twelve hours away from UTC still
// falls on the same day.
int64_t unixTime(int y, unsigned m, unsigned d) {
  namespace chr = std::chrono;
  const chr::sys_days date = chr::year{y} / chr::month{m} / chr::day{d};
  return chr::duration_cast<chr::seconds>(date.time_since_epoch()).count() + 12 * 3600;
}

// The calendar's page starts at screen (2,3).
TEST(Gadgets, CalendarPagesAndHighlightsToday) {
  testing_support::RunOptions opts;
  opts.start_time = unixTime(2024, 12, 15);
  // ▲ is at column 17 and goes a month forward, ▼ at column 20 goes back, while the keys run the
  // other way: Up goes back and Down forward. The script swings between December and January, then
  // two "-" lead from January to November.
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F10 Enter \"л\" snap:dec \"+\" snap:jan click:20,3 snap:back "
                      "click:17,3 snap:fwd Up snap:up Down snap:down \"-\" \"-\" snap:nov "
                      "Alt-F3 snap:closed Alt-X",
                      opts);
  ASSERT_EQ(r.status, 0) << r.err;
  const char* dec[8] = {"  Декабрь 2024 ▲  ▼ ", "Вс Пн Вт Ср Чт Пт Сб", " 1  2  3  4  5  6  7",
                        " 8  9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
                        "29 30 31            ", "                    "};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cols(r, "dec", 3 + i, 2, 20), dec[i]) << i;
  EXPECT_EQ(cols(r, "dec", 2, 1, 22), "╔═[■] Календарь ═════╗");
  // Row 7 holds the week of the 15th. Column 5 is the gap before... the 16th, taken as the plain
  // colour; columns 2 and 3 are the two digits of today and must share another one.
  const int normal = attrAt(r, "dec", 5, 7);
  EXPECT_NE(attrAt(r, "dec", 2, 7), normal);
  EXPECT_EQ(attrAt(r, "dec", 3, 7), attrAt(r, "dec", 2, 7));
  EXPECT_EQ(attrAt(r, "dec", 2, 5), normal);

  EXPECT_EQ(cols(r, "jan", 3, 2, 20), "   Январь 2025 ▲  ▼ ");
  // 1 January 2025 is a Wednesday and weeks begin on Sunday, so three day cells of three columns
  // stay blank before it.
  EXPECT_EQ(cols(r, "jan", 5, 2, 20), "          1  2  3  4");
  EXPECT_EQ(attrAt(r, "jan", 2, 7), normal);  // 12 January is not today
  for (const char* s : {"back", "up"}) EXPECT_EQ(cols(r, s, 3, 2, 20), dec[0]) << s;
  for (const char* s : {"fwd", "down"})
    EXPECT_EQ(cols(r, s, 3, 2, 20), "   Январь 2025 ▲  ▼ ") << s;
  EXPECT_EQ(cols(r, "nov", 3, 2, 20), "   Ноябрь 2024 ▲  ▼ ");
  EXPECT_EQ(r.row("closed", 2).find("Календарь"), std::string::npos);
}

uint32_t seed41() { return 41; }

// Draws a board row as the screen shows it, three columns per tile with the letter in the middle;
// the hole comes out as three blanks.
std::string tileRow(const kvordesk::PuzzleBoard& b, int row) {
  std::string s;
  for (int j = 0; j < 4; ++j) s += std::string(" ") + b.board[row][j] + " ";
  return s;
}

// The puzzle's tiles start at screen (2,3); the counter is at (16,5).
TEST(Gadgets, PuzzleWithAFixedSeed) {
  // seedSource is static and outlives this test, so its old value is kept to be put back.
  const auto clockSeed = kvordesk::TPuzzleView::seedSource;
  kvordesk::TPuzzleView::seedSource = seed41;
  // The same seed gives the same tiles, so this board serves as the model. Each move made by the
  // script must be repeated on it before the next comparison.
  kvordesk::PuzzleBoard want(41);
  // This seed leaves the hole at row 2, column 1: a click right of the tiles
  // on row 1 reads as cell 8, the hole's left neighbour.
  ASSERT_EQ(want.board[2][1], ' ');
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F10 Enter \"г\" snap:start click:14,4 snap:beside click:9,5 "
                      "snap:clicked Up snap:key Alt-F3 snap:closed Alt-X");
  // Restored ahead of the status check, which would leave the test at once on a failure.
  kvordesk::TPuzzleView::seedSource = clockSeed;
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(cols(r, "start", 2, 1, 20), "╔═[■]═ Puzzle ═════╗");
  EXPECT_EQ(cols(r, "start", 4, 14, 6), " Ходов");
  for (const char* s : {"start", "beside"}) {
    for (int row = 0; row < 4; ++row)
      EXPECT_EQ(cols(r, s, 3 + row, 2, 12), tileRow(want, row)) << s;
    EXPECT_EQ(cols(r, s, 5, 16, 4), "0   ") << s;
  }
  // The board takes coordinates relative to the tiles: the script's click at (9,5) less the corner
  // (2,3) is (7,2), which is column 7 / 3 = 2 of row 2.
  want.click(7, 2);  // the tile right of the hole
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(cols(r, "clicked", 3 + row, 2, 12), tileRow(want, row));
  EXPECT_EQ(cols(r, "clicked", 5, 16, 4), "1   ");
  want.key(kvordesk::PuzzleKey::Up);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(cols(r, "key", 3 + row, 2, 12), tileRow(want, row));
  EXPECT_EQ(cols(r, "key", 5, 16, 4), "2   ");

  // The letters alternate colours like a chessboard.
  int a = -1, b = -1;
  // The first tile met in each colour class sets the reference in a or b, and later tiles of that
  // class must match it. The class comes from the letter, not the place, so tiles keep their
  // colour after a move. The value -1 means none seen yet, as attributes are 0 to 255.
  for (int i = 0; i < 16; ++i) {
    const char t = want.board[i / 4][i % 4];
    if (t == ' ') continue;
    const int attr = attrAt(r, "key", 2 + 3 * (i % 4) + 1, 3 + i / 4);
    int& cls = kvordesk::PuzzleBoard::colourClass(t) ? b : a;
    if (cls < 0) cls = attr;
    EXPECT_EQ(attr, cls) << t;
  }
  EXPECT_NE(a, b);
  EXPECT_EQ(r.row("closed", 2).find("Puzzle"), std::string::npos);
}

}  // namespace
