// Column menu and menu bar: geometry per profile, wrap-around, Esc, clicks.
#include "screen-kit/menus.h"

#include <gtest/gtest.h>

#include "kit_harness.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/screen.h"

namespace {
using kit_test::AttrAt;
using kit_test::RunKit;
using kit_test::Text;
namespace profiles = kit::profiles;
using namespace pc::literals;

// The geometry depends on the lengths alone, so each item is just a run of x. The store is
// refilled on every call.
kit::MenuItems Items(std::vector<int> lengths, std::vector<std::string> &store) {
  store.clear();
  for (int n : lengths) store.push_back(std::string(static_cast<std::size_t>(n), 'x'));
  return kit::MenuItems(store.begin(), store.end());
}

struct BarCase {
  const kit::Profile &profile;
  std::vector<int> lengths;
  std::vector<int> columns;
};

TEST(BarMenu, GeometryOfEveryProgramsMainMenu) {
  // Items stand side by side with no gap, so each column is the one before plus that item's
  // length: 5 + 14 = 19, then 19 + 8 = 27. In the last case 10 + 24 = 34 shows that the cut length
  // is used, not the full 30.
  const BarCase cases[] = {
      {profiles::decfunc(), {14, 8, 19, 17, 15}, {5, 19, 27, 46, 63}},
      {profiles::decfunc2(), {14, 8, 19, 17, 15}, {5, 19, 27, 46, 63}},
      {profiles::clusters(), {16, 10, 11, 19, 15}, {5, 21, 31, 42, 61}},
      {profiles::estimates(), {14, 8, 17, 15}, {7, 21, 29, 46}},
      {profiles::mcchoice(), {14, 15, 15}, {9, 23, 38}},
      {profiles::mcchoice(), {30, 30}, {10, 34}},  // items cut to 24
  };
  std::vector<std::string> store;
  for (const auto &c : cases) {
    // BarColumns takes its measures from the running profile, so the profile has to be started
    // first, though no key script is needed.
    kit::Start(c.profile);
    EXPECT_EQ(kit::BarColumns(Items(c.lengths, store)), c.columns);
  }
}

struct MoveCase {
  const char *keys;
  int start, choice;
};

TEST(BarMenu, MovesWithWrapAndLeavesOnlyOnEnter) {
  // Choices count from 1. Three Rights from item 1 pass 2 and 3 and return to 1, and Left from 1
  // goes to 3. Esc is ignored. The letters M and K are the second bytes of the Right and Left keys
  // and must not move the bar when typed.
  const MoveCase cases[] = {
      {"Enter", 2, 2},     {"Right Right Right Enter", 1, 1}, {"Left Enter", 1, 3},
      {"Esc Enter", 2, 2}, {R"("MK" Right Enter)", 1, 2},     {"Left Left Right Enter", 3, 2},
  };
  for (const auto &c : cases) {
    int start = c.start;
    auto r = RunKit(
        profiles::mcchoice(),
        [start] {
          return kit::BarMenu(2, {"    Задача    "_cp, "    Решение    "_cp, "     Выход     "_cp},
                              start);
        },
        c.keys);
    EXPECT_EQ(r.status, c.choice) << c.keys;
  }
}

TEST(BarMenu, DrawsFrameHintAndHighlight) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        // The start-up attribute is 0x07, so without this the plain items would not show as 0x0F.
        kit::SetNormal();
        return kit::BarMenu(2, {"    Задача    "_cp, "    Решение    "_cp, "     Выход     "_cp},
                            2);
      },
      "snap:bar Enter");
  EXPECT_EQ(Text(r, "bar", 2, 1, 1), "┌");
  EXPECT_EQ(Text(r, "bar", 70, 3, 1), "┘");
  EXPECT_EQ(Text(r, "bar", 9, 2, 14), "    Задача    ");
  EXPECT_EQ(Text(r, "bar", 23, 2, 15), "    Решение    ");
  // Item 2 is 15 wide and covers columns 23 to 37, so the highlight is checked at both ends and
  // its absence at column 38. 0x70 is black on light grey: the background 15 keeps only its low
  // three bits.
  EXPECT_EQ(AttrAt(r, "bar", 23, 2), 0x70);
  EXPECT_EQ(AttrAt(r, "bar", 37, 2), 0x70);
  EXPECT_EQ(AttrAt(r, "bar", 38, 2), 0x0F);
  EXPECT_EQ(Text(r, "bar", 14, 24, 50), " C помощью → или ← укажите режим и нажмите <ENTER>");
  EXPECT_TRUE(r.tones.empty());
}

TEST(ColumnMenu, WrapsHighlightsItemWidthAndClicksByProfile) {
  // P and H are the second bytes of the Down and Up keys; typed as letters they are ignored, so
  // only the real Down counts. Esc returns 0, which no item can.
  const MoveCase cases[] = {
      {"Enter", 1, 1},
      {"Up Enter", 1, 3},
      {"Down Down Down Enter", 1, 1},
      {R"("PH" Down Enter)", 1, 2},
      {"Esc", 1, 0},
  };
  for (const auto &c : cases) {
    auto r = RunKit(
        profiles::mcchoice(),
        [] {
          return kit::ColumnMenu(
              25, 4, {" Экспресс-анализ  "_cp, " Скаляризация     "_cp, " Доминирование    "_cp});
        },
        c.keys);
    EXPECT_EQ(r.status, c.choice) << c.keys;
    EXPECT_TRUE(r.tones.empty()) << c.keys;
  }
  auto r = RunKit(
      profiles::clusters(),
      [] {
        kit::SetNormal();
        return kit::ColumnMenu(20, 4, {"short", "a longer item"});
      },
      "Down snap:menu Down Esc");
  EXPECT_EQ(r.status, 0);
  // The keys that click are Down, Down and Esc.
  EXPECT_EQ(r.tones.size(), 6u);  // three clicks, each on and off
  // The frame fits the longest item: 13 characters plus two sides make 15 columns, 19 to 33. It
  // starts one column left of the x passed in, and its top is on the y passed in.
  EXPECT_EQ(Text(r, "menu", 19, 4, 15), "┌─────────────┐");
  EXPECT_EQ(Text(r, "menu", 33, 7, 1), "┘");
  // After one Down the second item, on row 6, is lit over the full width of 13, while row 5 is
  // back to normal.
  EXPECT_EQ(AttrAt(r, "menu", 20, 6), 0x70);
  EXPECT_EQ(AttrAt(r, "menu", 32, 6), 0x70);
  EXPECT_EQ(AttrAt(r, "menu", 20, 5), 0x0F);
  EXPECT_EQ(Text(r, "menu", 24, 23, 29), " Выход в главное меню - <ESC>");
}

TEST(ColumnMenu, EscClearsTheFrameOnlyAndFreezesRowTwentyFive) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        kit::SetNormal();
        for (int y = 1; y <= 25; ++y) {
          kit::GotoXY(1, y);
          // Row 25 gets 79 dots because a character in the last cell of the screen would scroll
          // everything up a row.
          kit::Write(std::string(y == 25 ? 79 : 80, '.'));
        }
        int choice =
            kit::ColumnMenu(5, 4, {" Новая задача          "_cp, " Критерии/альтернативы "_cp});
        // This read and the next hold the screen still for the two snapshots.
        kit::ReadKey();
        kit::ClrScr();
        kit::ReadKey();
        return choice;
      },
      "Esc snap:cleared Enter snap:clrscr Enter");
  EXPECT_EQ(r.status, 0);
  // Items of 23 make a frame of 25, columns 4 to 28. Reading from column 3 takes in a dot on each
  // side, which shows that nothing beyond the frame was blanked.
  EXPECT_EQ(Text(r, "cleared", 3, 4, 27), "." + std::string(25, ' ') + ".");
  EXPECT_EQ(Text(r, "cleared", 3, 7, 27), "." + std::string(25, ' ') + ".");
  EXPECT_EQ(Text(r, "cleared", 3, 3, 28), std::string(28, '.'));
  EXPECT_EQ(Text(r, "cleared", 3, 8, 28), std::string(28, '.'));
  // The hint goes as well: 34 columns of row 23, from column 24.
  EXPECT_EQ(Text(r, "cleared", 23, 23, 36), "." + std::string(34, ' ') + ".");
  // ClrScr clears the current window, and after the menu that window stops at row 24, so the dots
  // on row 25 stay.
  EXPECT_EQ(Text(r, "clrscr", 1, 25, 79), std::string(79, '.'));
  EXPECT_EQ(Text(r, "clrscr", 1, 24, 80), std::string(80, ' '));
}

}  // namespace
