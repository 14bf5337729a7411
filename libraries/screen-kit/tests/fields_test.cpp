// ReadIntInRange, ReadRealField, the cell editor, the walk and the dirty-cell rule.
#include "screen-kit/fields.h"

#include <gtest/gtest.h>

#include "kit_harness.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/grid.h"
#include "screen-kit/screen.h"

namespace {
using kit_test::RunKit;
using kit_test::Text;
namespace profiles = kit::profiles;
using namespace pc::literals;

// In a key script, quoted text is typed character by character and bare words name whole keys. The
// other two fields are what the reader must hand back.
struct IntCase {
  const char* keys;
  int value;
  bool escaped;
};

TEST(ReadIntInRange, RefusesSilentlyUntilInRangeOrEsc) {
  // The range is 2 to 50. Enter on 1, 51, 65538 or an empty text is refused and the reading goes
  // on, while Esc skips the range test: alone it gives 0, after "12" it gives 12. The letters
  // PHKMIQS are the second bytes of the arrow, paging and Del keys, so typed as letters they must
  // neither edit nor move, which leaves "5" and "0" to make 50.
  const IntCase cases[] = {
      {R"("1" Enter "7" Enter)", 7, false},
      {R"("007" Enter)", 7, false},
      {R"("65538" Enter "2" Enter)", 2, false},
      {"Esc", 0, true},
      {R"("12" Esc)", 12, true},
      {R"("4" Backspace "9" Enter)", 9, false},
      {R"("5" Alt-1 "PHKMIQS" Del "0" Enter)", 50, false},
      {R"(Enter "51" Enter "3" Enter)", 3, false},
  };
  for (const auto& c : cases) {
    // Outside every expected result, so a reader that never sets the value is caught.
    int value = -1;
    bool escaped = false;
    auto r = RunKit(
        profiles::mcchoice(),
        [&] {
          kit::GotoXY(10, 5);
          kit::ReadIntInRange(2, 50, value, escaped);
          // Packs the cursor into the status as row * 100 + column. The field starts at (10,5) and
          // must end at column 1 of row 6, which is 601, however many texts were refused on the
          // way.
          return kit::WhereY() * 100 + kit::WhereX();
        },
        c.keys);
    EXPECT_EQ(value, c.value) << c.keys;
    EXPECT_EQ(escaped, c.escaped) << c.keys;
    EXPECT_EQ(r.status, 601) << c.keys;  // the line is ended
  }
}

TEST(ReadIntInRange, ClearsARefusedTextOnScreen) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        int v = 0;
        bool esc = false;
        kit::ReadIntInRange(2, 9, v, esc);
        return v;
      },
      R"("12" snap:typed Enter snap:again "3" Enter)");
  // 12 is above 9, so only the 3 typed after the refusal can be returned.
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(Text(r, "typed", 1, 1, 3), "12 ");
  EXPECT_EQ(Text(r, "again", 1, 1, 3), "   ");
}

TEST(ReadIntInRange, ClustersEchoesDigitsPastTheTenthWithoutKeepingThem) {
  int value = -1;
  auto r = RunKit(
      profiles::clusters(),
      [&] {
        bool esc = false;
        kit::ReadIntInRange(2, 50, value, esc);
        return 0;
      },
      R"("00000000005" snap:typed Enter snap:again "5" Enter)");
  // The screen shows all eleven digits, but the text holds the first ten, all zeros. Were the last
  // one kept, the text would read 5, which is in range, and the first Enter would already end the
  // field.
  EXPECT_EQ(Text(r, "typed", 1, 1, 12), "00000000005 ");
  // The clearing has to cover the echoed digits, eleven columns, and not just the ten that were
  // kept.
  EXPECT_EQ(Text(r, "again", 1, 1, 11), std::string(11, ' '));  // ten zeros kept: 0, refused
  EXPECT_EQ(value, 5);
}

struct RealCase {
  const char* keys;
  bool minus;
  double value;
  bool escaped;
};

TEST(ReadRealField, ConvertsOrGivesZero) {
  // Unlike the integer reader, this one doesn't ask again: an empty text, "." and "1.2.3" all come
  // back as 0. Keys outside the accepted set are dropped and the rest is kept, so "-2" without the
  // minus option reads as 2, and ".5e1" loses its e and reads as 0.51. Esc still converts what was
  // typed.
  const RealCase cases[] = {
      {"Enter", false, 0, false},
      {R"("." Enter)", false, 0, false},
      {R"("1.2.3" Enter)", false, 0, false},
      {R"("12.5" Enter)", false, 12.5, false},
      {R"("-2" Enter)", false, 2, false},
      {R"("-2" Enter)", true, -2, false},
      {R"("3" Backspace "4" Esc)", false, 4, true},
      {R"(".5e1" Enter)", false, 0.51, false},
  };
  for (const auto& c : cases) {
    double value = -1;
    bool escaped = false;
    bool minus = c.minus;
    RunKit(
        profiles::mcchoice(),
        [&] {
          // The first option lets "-" be typed, the second lets Alt-Q end the program.
          kit::ReadRealField(value, escaped, {minus, false});
          return 0;
        },
        c.keys);
    EXPECT_DOUBLE_EQ(value, c.value) << c.keys;
    EXPECT_EQ(escaped, c.escaped) << c.keys;
  }
}

TEST(ReadRealField, AltQEndsTheProgramWhenOffered) {
  auto r = RunKit(
      profiles::protodist(),
      [] {
        double v;
        bool esc = false;
        kit::ReadRealField(v, esc, {true, true});
        return 9;
      },
      R"("1" Alt-Q)");
  // The body would return 9, so status 0 shows that the program ended inside the field.
  EXPECT_EQ(r.status, 0);
}

// The start text, the keys, then the text, cursor indices and flags expected once the editor
// returns.
struct CellCase {
  const char* start;
  const char* keys;
  const char* text;
  int row, column, page;  // where the cursor indices went (from 2, 2, page 1)
  bool page_left, escaped, dirty;
};

TEST(EditCell, KeysEditTheTextAndReportTheMove) {
  // Typing replaces the character under the cursor and appends at the end: "5" over "0.0" gives
  // "5.0", and in "7.25" two steps left from the end put the "9" over the "2". Keys that change
  // nothing, such as Backspace at the start, leave the cell clean. Left before the first character
  // and Right past the last one move to the neighbouring column. Esc sets page_left as well as
  // escaped.
  const CellCase cases[] = {
      {"0.0", R"("5" Enter)", "5.0", 2, 3, 1, false, false, true},
      {"0.0", R"("12.5" Enter)", "12.5", 2, 3, 1, false, false, true},
      {"0.0", "Backspace Enter", "0.0", 2, 3, 1, false, false, false},
      {"0.0", "Left", "0.0", 2, 1, 1, false, false, false},
      {"0.0", "Right Right Right Right", "0.0", 2, 3, 1, false, false, false},
      {"123", "Right Right Backspace Enter", "13", 2, 3, 1, false, false, true},
      {"123", "Right Del Del Del Up", "1", 1, 2, 1, false, false, true},
      {"123", R"("HPKMIQS" Alt-Q Down)", "123", 3, 2, 1, false, false, false},
      {"1", "PgDn", "1", 2, 2, 2, true, false, false},
      {"1", "PgUp", "1", 2, 2, 0, true, false, false},
      {"1", R"("-" Esc)", "1", 2, 2, 1, true, true, false},
      {"", R"("7.25" Left Left "9" Enter)", "7.95", 2, 3, 1, false, false, true},
  };
  for (const auto& c : cases) {
    kit::CellText cell{c.start, false};
    // Row 2, column 2, page 1, both flags off. The middle position lets a move show in either
    // direction.
    kit::GridCursor cursor{2, 2, 1, false, false};
    RunKit(
        profiles::decfunc(),
        [&] {
          kit::EditCell(2, 2, cell, cursor, kit::ProfileCellOptions());
          return 0;
        },
        c.keys);
    EXPECT_EQ(cell.text, c.text) << c.keys;
    EXPECT_EQ(cursor.row, c.row) << c.keys;
    EXPECT_EQ(cursor.column, c.column) << c.keys;
    EXPECT_EQ(cursor.page, c.page) << c.keys;
    EXPECT_EQ(cursor.page_left, c.page_left) << c.keys;
    EXPECT_EQ(cursor.escaped, c.escaped) << c.keys;
    EXPECT_EQ(cell.dirty, c.dirty) << c.keys;
  }
}

TEST(EditCell, ProtodistTakesMinusEndsOnAltQAndIgnoresPaging) {
  kit::CellText cell{"0", false};
  kit::GridCursor cursor;
  auto r = RunKit(
      profiles::protodist(),
      [&] {
        // The "-" replaces the "0" and the "2" is appended. PgDn and PgUp must do nothing, so this
        // call lasts until Enter.
        kit::EditCell(1, 1, cell, cursor, kit::ProfileCellOptions());
        // Alt-Q is read here and ends the program, so the return of 5 is never reached and the
        // status is 0.
        kit::EditCell(1, 1, cell, cursor, kit::ProfileCellOptions());
        return 5;
      },
      R"("-2" PgDn PgUp Enter Alt-Q)");
  EXPECT_EQ(cell.text, "-2");
  EXPECT_FALSE(cursor.page_left);
  EXPECT_EQ(r.status, 0);
}

TEST(EditCell, CapsTheText) {
  kit::CellText cell;
  kit::GridCursor cursor;
  RunKit(
      profiles::clusters(),
      [&] {
        kit::EditCell(1, 1, cell, cursor, kit::ProfileCellOptions());
        return 0;
      },
      R"("123456789012" Enter)");
  // Twelve digits are typed and the last two are dropped.
  EXPECT_EQ(cell.text, "1234567890");
}

// An index may be one step outside the table, on either side, because the editor moves it without
// knowing the table's size.
struct WalkCase {
  int row, column;  // indices as the editor left them
  int to_row, to_column;
};

// The row is settled before the column. Below the last row the walk goes on at the top of the next
// column, and past the last column at the start of the next row. So (4,4) becomes (1,5) and then
// (2,1), while (3,5) runs off the end and returns to (1,1). An index of 0 is held at 1.
TEST(GridWalk, NormalisesLikeTheRules) {
  // 3 objects by 4 features.
  const WalkCase cases[] = {
      {4, 2, 1, 3}, {2, 5, 3, 1}, {3, 5, 1, 1}, {4, 4, 2, 1},
      {0, 3, 1, 3}, {2, 0, 2, 1}, {2, 2, 2, 2},
  };
  for (const auto& c : cases) {
    int row = c.row, column = c.column;
    kit::NormaliseWalk(3, 4, row, column);
    EXPECT_EQ(row, c.to_row) << c.row << "," << c.column;
    EXPECT_EQ(column, c.to_column) << c.row << "," << c.column;
  }
}

TEST(CellPage, ConvertsBackOnlyTheCellsAKeyChanged) {
  // 2.25 and 1/3 can't survive a trip through one-decimal text, so they show whether an untouched
  // cell was converted back.
  double values[2][2] = {{2.25, 0}, {1.0 / 3, -7}};
  kit::CellPage page(2, 2);
  auto r = RunKit(
      profiles::clusters(),
      [&] {
        // Rows and columns count from 1 in the page and from 0 in the array, hence the subtraction
        // here and in the store.
        page.Fill([&](int row, int col) { return values[row - 1][col - 1]; });
        kit::DrawGrid(2, 2, "T", "C", "R");
        kit::GridCursor cursor;
        // Visit every cell, retype one, then leave.
        page.Walk(cursor, kit::ProfileCellOptions());
        // Hands over the dirty cells alone. Converting every cell would turn 2.25 into 2.3 and 1/3
        // into 0.3.
        page.StoreChanged([&](int row, int col, double v) { values[row - 1][col - 1] = v; });
        return 0;
      },
      R"(Enter Enter Enter Del Del Del Del "9" Enter Esc)");
  // Three Enters lead through (1,2) and (2,1) to (2,2), where four Dels empty the text of -7
  // before "9" is typed. The last Enter wraps to (1,1), and Esc leaves from there.
  EXPECT_EQ(page.at(1, 1).text, "2.3");  // shown rounded...
  EXPECT_EQ(page.at(1, 2).text, "0");
  EXPECT_EQ(page.at(2, 2).text, "9");
  EXPECT_DOUBLE_EQ(values[0][0], 2.25);  // ...but kept exact
  EXPECT_DOUBLE_EQ(values[1][0], 1.0 / 3);
  EXPECT_DOUBLE_EQ(values[1][1], 9.0);
  EXPECT_EQ(r.status, 0);
}

TEST(DrawGrid, RulesTheTableAndShowsCells) {
  auto r = RunKit(
      profiles::decfunc(),
      [] {
        kit::DrawGrid(3, 4, "TITLE"_cp, "ПРИЗНАКИ"_cp, "ОБЪЕКТЫ"_cp);
        kit::ShowCell(12.25, 3, 4);
        // Rounds to zero at one decimal and must appear as "0.0" without a minus sign.
        kit::ShowCell(-0.04, 1, 1);
        // Takes the script's Enter, so the snapshot is made while the finished table is on screen.
        kit::ReadKey();
        return 0;
      },
      "snap:g Enter");
  EXPECT_EQ(kit_test::Row(r, "g", 1), "   TITLE");
  EXPECT_EQ(kit_test::Row(r, "g", 2), "         ПРИЗНАКИ");
  EXPECT_EQ(kit_test::Row(r, "g", 3), "  ───────┬───────┬───────┬───────┬───────");
  EXPECT_EQ(kit_test::Row(r, "g", 4), "         │   1   │   2   │   3   │   4");
  EXPECT_EQ(kit_test::Row(r, "g", 5), "  ───────┼───────┼───────┼───────┼───────");
  // Table row r stands on screen row 4 + 2r, with the rows between left for rules. The side title
  // runs down column 1 from row 6, one letter a row, so its seventh letter is on row 12.
  EXPECT_EQ(kit_test::Row(r, "g", 6), "О    1   │ 0.0   │       │       │");
  EXPECT_EQ(kit_test::Row(r, "g", 10), "К    3   │       │       │       │ 12.3");
  EXPECT_EQ(kit_test::Row(r, "g", 12), "Ы");
}

}  // namespace

TEST(EditTextAt, EditsAtItsPlaceWithTheCharactersItAccepts) {
  // A one-letter field of D or L: a letter replaces the one under the cursor.
  kit::CellText cell{"D", false};
  kit::GridCursor cursor{1, 1, 1, false, false};
  kit::CellEditorOptions options;
  // Both cases are listed because the editor keeps a letter as typed: the result is "l", not "L".
  options.accept = "DLdl";
  options.cap = 1;
  auto r = RunKit(
      profiles::estimates(),
      [&] {
        kit::EditTextAt(10, 5, cell, cursor, options);
        return 0;
      },
      R"("x5l" "L" snap:typed Enter)");
  // "x" and "5" are not accepted, and "l" replaces the "D". The cursor then stands past the end of
  // a text already at its cap of one, so the "L" has no room and is dropped.
  EXPECT_EQ(cell.text, "l");
  EXPECT_TRUE(cell.dirty);
  EXPECT_EQ(cursor.column, 2);
  EXPECT_EQ(Text(r, "typed", 10, 5, 2), "l ");
}

TEST(ReadCheckedRealField, AsksAgainUntilANumberTheCallerAccepts) {
  struct Case {
    const char* keys;
    double value;
    bool escaped;
  };
  // Here a refused text starts the field again: 0.5 fails the caller's test, and "1.2.3" and "."
  // are not numbers. That differs from ReadRealField, which would return 0 for the last two. Esc
  // after "3" gives 0 and not 3, a value the caller would have refused.
  const Case cases[] = {
      {R"("0.5" Enter "1" Enter)", 1, false},
      {R"("1.2.3" Enter "." Enter Enter)", 0, false},  // an empty text gives 0
      {R"("7" Enter "3" Esc)", 0, true},
  };
  for (const auto& c : cases) {
    double value = -1;
    bool escaped = false;
    RunKit(
        profiles::estimates(),
        [&] {
          kit::ReadCheckedRealField(value, escaped, [](double v) { return v == 0 || v == 1; });
          return 0;
        },
        c.keys);
    EXPECT_EQ(value, c.value) << c.keys;
    EXPECT_EQ(escaped, c.escaped) << c.keys;
  }
}
