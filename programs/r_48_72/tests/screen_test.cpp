// The screen library driven by key scripts: field editing, sets of fields,
// menus, list entry, message boxes, the help line and the viewer's moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box.h"
#include "colours.h"
#include "input_window.h"
#include "list_input.h"
#include "menu.h"
#include "pc/cp866.h"
#include "testing/script_run.h"
#include "video.h"
#include "viewer.h"

namespace smo {
namespace {

using testing_support::RunResult;

// Each entry reads its arguments from these and leaves its results in them.
float g_value;
// For a field this is the raw text with its trailing blanks, which the number in g_value no longer
// shows.
std::string g_text;
std::vector<float> g_values;
// Holds whatever whole number an entry yields: the field's flag, the menu choice or the count of
// list fields.
int g_result;

// Every run ends with a snapshot named "done", taken after the last scripted key. The entry must
// still be waiting for a key then, which is why each one returns through Finish.
RunResult Play(pc::ProgramEntry entry, const std::string& script) {
  return testing_support::run_script("r_48_72", entry, script + " snap:done");
}

// Row y of a snapshot in code page 866, 80 characters.
std::string Row(const RunResult& r, const char* snap, int y) {
  // In code page 866 a character is one byte, so the tests can use string positions as screen
  // columns; in UTF-8 Cyrillic and frame characters would shift them. A shorter row is filled to
  // 80 so that substr stays in range.
  std::string s = pc::cp866::from_utf8(r.row(snap, y));
  s.resize(80, ' ');
  return s;
}

std::string Cp(const char* utf8) { return pc::cp866::from_utf8(utf8); }

std::string Attr(const RunResult& r, const char* snap, int x, int y, int cells = 1) {
  // Each cell is two hex digits and each row 160 digits plus a separator, hence 161. Cell (10, 3)
  // starts at 3 * 161 + 20 = 503.
  return r.snap(snap).attr.substr(y * 161 + 2 * x, 2 * cells);
}

// Ends an entry at a key read, so that the last snapshot is taken.
int Finish() {
  getsc();
  return 0;
}

int EditField() {
  Input_window_float w;
  w.X = 10;
  w.Y = 3;
  // The field edits text, not a number: gcvt5 makes the starting text and text_value reads the
  // edited one back. The flag is copied before Finish reads another key.
  g_text = w.activate_input_window(gcvt5(g_value));
  g_value = text_value(g_text);
  g_result = flag;
  return Finish();
}

TEST(SmoInputWindow, Editing) {
  struct Case {
    float start;
    const char* keys;
    std::string text;
  };
  // The expected texts are eight characters wide, padded with blanks. Only a start text longer
  // than that, such as the ten characters of 0.00012346, gives a longer result, and replacing it
  // by "7" keeps all ten.
  const Case cases[] = {
      {123, "\"9\" Enter", "9       "},        // a digit first replaces the value
      {123, "Right \"4\" Enter", "1423    "},  // a move first, then the digit inserts
      {123, "Backspace Enter", "123     "},    // nothing to the left of position 0
      {123, "Right Right Backspace Enter", "13      "},
      {123, "Del Enter", "23      "},
      {0, "\"12345678\" Del Enter", "1234567 "},  // Del at the last position blanks it
      {0, "\"123456789\" Enter", "12345679"},     // the ninth digit replaces the eighth
      {0, "\".5\" Tab", ".5      "},
      {0, "\"-1a+\" Enter", "10      "},      // no sign key: "-" only ends the first-key state
      {0.000123456f, "Enter", "0.00012346"},  // a longer text keeps its length
      {0.000123456f, "\"7\" Enter", "7         "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    g_value = c.start;
    RunResult r = Play(EditField, c.keys);
    EXPECT_EQ(g_text, c.text);
    EXPECT_EQ(g_result, 0);
  }
}

TEST(SmoInputWindow, FiveCellViewFollowsTheCursorAndF2SetsTheFlag) {
  g_value = 0;
  RunResult r = Play(EditField, "\"1234567\" snap:typing F2");
  // After seven digits the cursor stands on the blank at position 7, so the five cells show
  // positions 3 to 7. Once the field is left they show the text from its start again, in the other
  // colour.
  EXPECT_EQ(Row(r, "typing", 3).substr(10, 5), "4567 ");
  EXPECT_EQ(Attr(r, "typing", 10, 3, 5), "3030303030");
  EXPECT_EQ(Row(r, "done", 3).substr(10, 5), "12345");
  EXPECT_EQ(Attr(r, "done", 10, 3, 5), "1f1f1f1f1f");
  EXPECT_EQ(g_result, 1);
  // The value comes from the whole text, not from the five visible digits.
  EXPECT_FLOAT_EQ(g_value, 1234567);
}

int EditSet() {
  Input_set set;
  static const std::pair<int, int> coords[] = {{60, 5}, {60, 7}};
  // No line copies the edits back, yet the tests find them in g_values: Data refers to the vector
  // itself, which must not be resized while the set is active.
  set.Data = g_values;
  set.Coord = coords;
  set.activate_set();
  return Finish();
}

TEST(SmoInputSet, CyclesUntilF2AndCapsAt1000) {
  g_values = {0, 1};
  // Enter in the last field goes back to the first, so "4" overwrites the 3 typed there earlier.
  // F2 ends the set and keeps the field being edited.
  Play(EditSet, "\"3\" Enter \"1000.5\" Enter \"4\" F2");
  EXPECT_EQ(g_values, (std::vector<float>{4, 1000}));
  g_values = {0, 1};
  // The field holds eight characters, so the ninth replaces the eighth and the text becomes
  // 1000.001, just over the limit. It is capped although F2, not Enter, ends the entry.
  Play(EditSet, "Enter \"1000.0001\" F2");
  EXPECT_EQ(g_values, (std::vector<float>{0, 1000}));
}

int RunMenu() {
  V v;
  v.line = {"one", "two", "three"};
  v.coords = {{5, 5}, {5, 6}, {5, 7}};
  // The middle item is disabled. The highlight can still stop on it, but Enter does nothing there.
  v.active = {1, 0, 1};
  v.help_line = "help";
  g_result = v.menu();
  return Finish();
}

TEST(SmoMenu, MovesWrapAndDisabledItemsCannotBeChosen) {
  struct Case {
    const char* keys;
    int chosen;
  };
  // In the third case the first Enter falls on the disabled item and is ignored, so the second
  // Down reaches item 2. "P" works as Down because its character code 80 equals the scan code of
  // that key, and getsc returns either one as a plain number.
  const Case cases[] = {
      {"Enter", 0},
      {"Up Enter", 2},
      {"Down Enter Down Enter", 2},
      {"Down Down Down Enter", 0},
      {"Esc", -1},
      {"\"P\" \"P\" Enter", 2},  // "P" is Down
      {"Right Left Enter", 0},
  };
  for (const Case& c : cases) {
    // No menu result is 99, so a value left over from the previous case cannot pass for a new one.
    g_result = 99;
    Play(RunMenu, c.keys);
    EXPECT_EQ(g_result, c.chosen) << c.keys;
  }
}

TEST(SmoMenu, Colours) {
  RunResult r = Play(RunMenu, "Down snap:disabled Down snap:enabled Enter");
  auto attr = [&](const char* snap, int x, int y) { return Attr(r, snap, x, y); };
  EXPECT_EQ(attr("disabled", 5, 6), "08");  // disabled under the highlight
  EXPECT_EQ(attr("disabled", 5, 5), "70");
  EXPECT_EQ(attr("enabled", 5, 6), "78");  // disabled
  EXPECT_EQ(attr("enabled", 5, 7), "1f");  // enabled under the highlight
  EXPECT_EQ(attr("done", 5, 7), "1f");     // the chosen item stays highlighted
  EXPECT_EQ(attr("done", 0, 24), "74");    // Latin letters of the help line
}

int ListEntry() {
  CI list;
  g_result = list.cunning_input("prompt", static_cast<int>(g_value));
  g_values = list.Values;
  return Finish();
}

TEST(SmoListEntry, CountsTheFieldsOfTheFirstPass) {
  struct Case {
    int max;
    const char* keys;
    int count;
    std::vector<float> values;
  };
  // The count is the number of fields reached before the entry first wraps round, not the number
  // of values typed: F2 at once gives 1. Later passes change values but not the count, and Values
  // has max entries, with 0 for fields not filled.
  const Case cases[] = {
      {5, "F2", 1, {0, 0, 0, 0, 0}},
      {5, "\"1\" Enter \"2\" F2", 2, {1, 2, 0, 0, 0}},
      {5,
       "\"1\" Enter \"2\" Enter \"3\" Enter \"4\" Enter \"5\" Enter \"6\" F2",
       5,
       {6, 2, 3, 4, 5}},
      {2, "\"1\" Enter \"2\" Enter Enter \"7\" F2", 2, {1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    g_value = static_cast<float>(c.max);
    Play(ListEntry, c.keys);
    EXPECT_EQ(g_result, c.count);
    EXPECT_EQ(g_values, c.values);
  }
}

TEST(SmoListEntry, FieldsTenToARow) {
  g_value = 10;
  std::string keys;
  // The tenth Enter wraps back to the first field, so all ten fields have been left, and show
  // their text from the start, when "filled" is taken.
  for (int i = 0; i < 10; ++i) keys += "\"" + std::to_string(i + 1) + "\" Enter ";
  RunResult r = Play(ListEntry, "snap:open " + keys + "snap:filled F2");
  EXPECT_EQ(Row(r, "open", 7).substr(10, 9), "\xBA prompt ");
  EXPECT_EQ(Row(r, "open", 24),
            Cp("Enter переход к следующему  F2 окончание ввода.") + std::string(33, ' '));
  // Five cells to a field and one blank between them: 10 * 5 + 9 = 59 columns.
  EXPECT_EQ(Row(r, "filled", 10).substr(11, 59),
            "1     2     3     4     5     6     7     8     9     10   ");
}

int Messages() {
  // A known background lets the last check tell whether each box put back the cells it covered.
  cls();
  err();
  divide();
  overflow();
  return Finish();
}

TEST(SmoMessageBox, CentredWithOk) {
  RunResult r = Play(Messages, "snap:err Space snap:divide Space snap:overflow Space");
  const std::string bg(80, '\xB0');
  // A box from column x1 is 81 - 2 * x1 cells wide, frame included. For x1 = 10 it covers columns
  // 10 to 70, which leaves ten background cells on the left and nine on the right.
  auto framed = [&](int x1, const char* text) {
    std::string row = bg;
    const std::string t = Cp(text);
    row.replace(x1, 81 - 2 * x1, "\xBA" + t + std::string(79 - 2 * x1 - t.size(), ' ') + "\xBA");
    return row;
  };
  EXPECT_EQ(Row(r, "err", 11),
            framed(10, " Нарушается условие стационарности ! Повторите ввод данных."));
  EXPECT_EQ(Row(r, "err", 14), framed(10, "                            Ok "));
  EXPECT_EQ(Attr(r, "err", 38, 14, 4), "30303030");
  EXPECT_EQ(Row(r, "divide", 10),
            bg.substr(0, 15) + "\xC9" + std::string(49, '\xCD') + "\xBB" + bg.substr(0, 14));
  EXPECT_EQ(Row(r, "divide", 11), framed(15, " Ошибка: деление на 0. Повторите ввод данных."));
  EXPECT_EQ(Row(r, "overflow", 11),
            framed(11, " Ошибка: переполнение при расчете. Повторите ввод данных."));
  for (int y = 10; y <= 15; ++y) EXPECT_EQ(Row(r, "done", y), bg) << y;  // all put back
}

TEST(SmoViewer, Moves) {
  using namespace key;
  struct Case {
    int t, c, key, want;
  };
  // The edges come from 21 visible lines. From 9 of 30, Down is allowed since 9 + 21 = 30; from 10
  // it would show a line too many. PgDn from 20 of 50 stops at 50 - 21 = 29.
  const Case cases[] = {
      {0, 30, kUp, 0},    {5, 30, kUp, 4},     {10, 30, kDown, 10}, {9, 30, kDown, 10},
      {0, 21, kPgDn, 0},  // 21 lines: the view stays
      {0, 50, kPgDn, 20}, {20, 50, kPgDn, 29}, {0, 10, kPgDn, 0},   {29, 50, kPgUp, 9},
      {9, 50, kPgUp, 0},  {0, 50, kPgUp, 0},   {3, 50, 'x', 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(view_move(c.t, c.c, c.key), c.want) << c.t << " " << c.c << " " << c.key;
}

}  // namespace
}  // namespace smo
