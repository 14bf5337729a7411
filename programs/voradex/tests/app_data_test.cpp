// The shell's menu tree, status keys and hints, the shading table, and the
// layouts of the data grid, the value dialog and the message text.
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "pc/cp866.h"
#include "voradex/app_background.h"
#include "voradex/app_param_layout.h"
#include "voradex/data_grid.h"
#include "voradex/menus.h"
#include "voradex/messages.h"

namespace voradex {
namespace {

using namespace pc::literals;

// Checks the shell's fixed tables and layouts: menu commands with their keys and hints, status
// lines, dither patterns, and the pixel positions of the grid, value dialog and message text.
// Expectations are literal numbers and texts, so a change of layout or wording has to be repeated
// here. The menu tests share Walk, which goes depth first and visits a submenu's title before its
// contents; FindByKey is built on it. The tests keep no state between them.
void Walk(const fw::TMenu& m, const std::function<void(const fw::TMenuItem&)>& f) {
  for (const auto& i : m.items) {
    f(i);
    if (i.subMenu) Walk(*i.subMenu, f);
  }
}

const fw::TMenuItem* FindByKey(const fw::TMenu& menu, uint16_t key) {
  const fw::TMenuItem* found = nullptr;
  Walk(menu, [&](const fw::TMenuItem& i) {
    // Submenu titles are passed over. The walk does not stop at a match, so of two items with the
    // same key the later one would be returned.
    if (!i.subMenu && i.keyCode == key) found = &i;
  });
  return found;
}

TEST(ModelMenu, KeysReachTheirCommandsWithTheirKeyTexts) {
  struct Case {
    uint16_t key, command;
    std::string_view name, keyText;
  };
  const Case cases[] = {
      {fw::kbAltF3, 101, "С~о~здать"_cp, "Alt-F3"},
      {fw::kbF2, 103, "~С~охранить"_cp, "F2"},
      {kbAltF2, 104, "Сохранить ~в~ ..."_cp, "Alt-F2"},
      {fw::kbAltX, 108, "~В~ыход"_cp, "Alt-X"},
      {fw::kbF7, 115, "Коэффициент ~д~етерминации"_cp, "F7"},
      {kbAltF5, 121, "Коэффициенты ~э~ластичности"_cp, "Alt-F5"},
      {kbAltF7, 132, "Не ~м~енее"_cp, "Alt-F7"},
      {kbAltF8, 133, "Не ~б~олее"_cp, "Alt-F8"},
      {kbAltF9, 134, "~Y~ по X"_cp, "Alt-F9"},
      {kbAltF1, 142, "~О~ программе ..."_cp, "Alt-F1"},
  };
  // FindByKey returns pointers into this tree, so the menu has to outlive the loop.
  fw::TMenu menu = ModelMenu();
  for (const auto& c : cases) {
    const fw::TMenuItem* i = FindByKey(menu, c.key);
    // ASSERT leaves the test at a missing key, before the null pointer would be used below.
    ASSERT_NE(i, nullptr) << c.command;
    EXPECT_EQ(i->command, c.command);
    EXPECT_EQ(i->name, c.name);
    EXPECT_EQ(i->param, c.keyText);
  }
}

TEST(ModelMenu, EveryItemsHelpContextIsItsCommandAndHasAHint) {
  fw::TMenu menu = ModelMenu();
  int commands = 0, keys = 0;
  std::vector<uint16_t> submenuContexts;
  Walk(menu, [&](const fw::TMenuItem& i) {
    if (i.subMenu) {
      // Collected in visiting order, so the list compared at the end also fixes the order of the
      // submenus, not just their contexts.
      submenuContexts.push_back(i.helpCtx);
    } else if (!i.separator()) {
      ++commands;
      EXPECT_EQ(i.helpCtx, i.command);
      if (i.keyCode) ++keys;
    }
    // Outside the branch above because submenu titles need a hint as well as commands; separators
    // are exempt.
    if (!i.separator()) {
      EXPECT_FALSE(ModelHint(i.helpCtx).empty()) << i.helpCtx;
    }
  });
  EXPECT_EQ(commands, 18);  // 122 has no item
  EXPECT_EQ(keys, 16);      // 105 and 107 have no key
  EXPECT_EQ(submenuContexts, (std::vector<uint16_t>{100, 110, 112, 120, 130, 131, 140}));
}

TEST(ModelStatusLine, KeysByContextAndHints) {
  auto defs = ModelStatusDefs();
  // The size is asserted first because the lines below index both entries. The first definition
  // covers context 0 alone, the second 100 to 200.
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_EQ(defs[0].min, 0);
  EXPECT_EQ(defs[0].max, 0);
  ASSERT_EQ(defs[0].items.size(), 3u);
  EXPECT_EQ(*defs[0].items[2].text, "Меню ~F10~"_cp);
  EXPECT_EQ(defs[0].items[2].command, fw::cmMenu);
  EXPECT_EQ(defs[1].min, 100);
  EXPECT_EQ(defs[1].max, 200);
  ASSERT_EQ(defs[1].items.size(), 1u);
  EXPECT_EQ(*defs[1].items[0].text, "Выход ~Alt-X~"_cp);

  // 122 has a hint although the menu holds no item for it.
  EXPECT_EQ(ModelHint(122), "Расчет B - коэффициентов модели ..."_cp);
  EXPECT_EQ(ModelHint(1131), "Используйте клавишу ~Tab~ для перемещения по полям  ..."_cp);
  EXPECT_EQ(ModelHint(2003),
            "Просмотр ~Left~,~Right~,~Up~,~Down~   Запись в отчет ~Alt-S~   Закрыть ~Esc~"_cp);
  // Lying within 100 to 200 is not enough for a hint: 106, 109 and 143 have none.
  for (uint16_t none : {0, 106, 109, 143, 1101, 1103, 2004}) EXPECT_TRUE(ModelHint(none).empty());
}

TEST(Background, PatternKHasKPixelsAndHoldsTheOneBefore) {
  for (int k = 0; k < kDitherPatterns; ++k) {
    auto p = DitherPattern(k);
    int set = 0;
    for (int y = 0; y < 8; ++y) {
      set += std::popcount(p[y]);
      if (k > 0) {
        // The AND gives back the previous row only if its pixels are still set: 0x15 & 0x11 is
        // 0x11, whereas 0x14 & 0x11 would lose one.
        EXPECT_EQ(p[y] & DitherPattern(k - 1)[y], DitherPattern(k - 1)[y]) << k;
      }
    }
    // Together with the check above, this means each pattern adds exactly one pixel to the one
    // before.
    EXPECT_EQ(set, k);
  }
  // Half density is an even checkerboard-like spread: four pixels in every row.
  for (uint8_t row : DitherPattern(32)) EXPECT_EQ(std::popcount(row), 4);
  EXPECT_EQ(BackgroundBandHeight(318), 5);
  EXPECT_EQ(BackgroundBandHeight(1), 1);
}

TEST(DataGrid, SizesCellsAndButtons) {
  // Four factors and y make five columns; with six rows that is 5 x 6 = 30 cells, none of them
  // hidden.
  DataGridLayout big = DataGrid(4, 6);
  EXPECT_EQ(big.Bounds, fw::TRect(0, 0, 620, 223));
  EXPECT_EQ(big.Cells.size(), 30u);
  for (const auto& c : big.Cells) EXPECT_FALSE(c.Hidden);

  DataGridLayout small = DataGrid(1, 3);
  EXPECT_EQ(small.Bounds, fw::TRect(0, 0, 320, 154));
  EXPECT_EQ(small.Continue, fw::TRect(30, 117, 150, 139));
  EXPECT_EQ(small.Cancel, fw::TRect(170, 117, 290, 139));
  ASSERT_EQ(small.Cells.size(), 15u);
  EXPECT_EQ(small.Cells[0].Bounds, fw::TRect(112, 41, 202, 60));
  // With five cells to a row, index 6 is the second cell of the second row; Row and Column count
  // from 1.
  EXPECT_EQ(small.Cells[6].Row, 2);  // row by row
  EXPECT_EQ(small.Cells[6].Column, 2);
  int hidden = 0;
  for (const auto& c : small.Cells) hidden += c.Hidden;
  // The unused columns still have cells: of 5 x 3 = 15, y and x1 take 6 and the other 9 are
  // hidden.
  EXPECT_EQ(hidden, 9);
  // Two column headings come first, then the three row labels, so N3 is the last.
  ASSERT_EQ(small.Labels.size(), 5u);
  EXPECT_EQ(small.Labels[0].Text, "Значения ~y~"_cp);
  EXPECT_EQ(small.Labels[1].Text, "Значения ~x1~"_cp);
  EXPECT_EQ(small.Labels[1].Bounds, fw::TRect(214, 22, 309, 37));
  EXPECT_EQ(small.Labels[4].Text, "Значения ~N3~"_cp);
  EXPECT_EQ(small.Labels[4].Bounds, fw::TRect(10, 89, 95, 104));
}

TEST(ParamDialog, OneXTwoXAndY) {
  ParamLayout one = ParamDialogLayout(true, 1);
  EXPECT_EQ(one.Bounds, fw::TRect(0, 0, 300, 100));
  EXPECT_EQ(one.Compute, fw::TRect(30, 63, 140, 85));
  EXPECT_EQ(one.Cancel, fw::TRect(160, 63, 270, 85));
  // A single factor is labelled X without a number; with several the number is added, as in X4
  // below.
  EXPECT_EQ(one.Labels[0].Text, "Значение ~X~"_cp);

  ParamLayout four = ParamDialogLayout(true, 4);
  // Three more lines at 30 pixels each raise the height from 100 to 190 and put the fourth line at
  // 30 + 3 x 30 = 120.
  EXPECT_EQ(four.Bounds, fw::TRect(0, 0, 300, 190));
  ASSERT_EQ(four.Lines.size(), 4u);
  EXPECT_EQ(four.Labels[3].Text, "Значение ~X4~"_cp);
  EXPECT_EQ(four.Lines[3], fw::TRect(150, 120, 240, 140));

  ParamLayout y = ParamDialogLayout(false, 1);
  EXPECT_EQ(y.Labels[0].Text, "Значение ~Y~"_cp);
  EXPECT_EQ(y.Labels[0].Bounds, fw::TRect(50, 33, 100, 50));
  EXPECT_EQ(y.Lines[0], fw::TRect(150, 30, 240, 50));
}

TEST(Messages, DialogsByKindAndTextPlace) {
  // Kind 4 is a gap between valid kinds, so a range check alone would not do; it gives an empty
  // name, as 6 and -1 do.
  const std::pair<int16_t, std::string_view> kinds[] = {{0, "MsgWarningDialog"},
                                                        {1, "MsgErrorDialog"},
                                                        {2, "MsgInfoDialog"},
                                                        {3, "MsgConfirmDialog"},
                                                        {5, "MsgCriticalDialog"},
                                                        {4, ""},
                                                        {6, ""},
                                                        {-1, ""}};
  for (const auto& [kind, name] : kinds) EXPECT_EQ(MessageDialogName(kind), name) << kind;
  // Each further line moves the top up by 8 pixels, 42, 34, 26. A count of 0 is placed like one
  // line, and 4 like three.
  const std::pair<int16_t, int> tops[] = {{0, 42}, {1, 42}, {2, 34}, {3, 26}, {4, 26}};
  for (const auto& [lines, top] : tops)
    EXPECT_EQ(MessageTextBounds(lines), fw::TRect(65, top, 310, 75)) << lines;
}

}  // namespace
}  // namespace voradex
