// What the graphic controls decide before they draw: static-text markup,
// message box kinds and buttons, critical-error texts, the sorted list's
// incremental search, the wait cursor's hands and the history drop-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/constants.h"
#include "gw/list_geometry.h"
#include "gw/list_search.h"
#include "gw/msgbox_kinds.h"
#include "gw/text_markup.h"
#include "gw/wait_cursor_hands.h"
#include "pc/cp866.h"

namespace {

using namespace gw;
using namespace pc::literals;

// Checks the decisions behind the controls with plain values, without a screen or an application.
// Fonts are replaced by metrics of fixed character width, so each expected size can be worked out
// by hand, and the list search gets its items, lookup and text width as functions over a local
// vector. The remaining cases compare titles, buttons, clock hands and rectangles with known
// results.
FontMetrics Fixed(int h, int base, int w) {
  return FontMetrics{h, base, [w](std::string_view s) { return static_cast<int>(s.size()) * w; }};
}
FontMetrics Lookup(const std::string& key) {
  if (key == "BIG") return Fixed(20, 16, 10);
  return Fixed(14, 10, 8);  // the view's font, also for unknown keys
}

TEST(TextMarkup, LinesAlignmentAndFonts) {
  // Character 3 centres a line and 0x12 aligns it right. Character 6 with a key in angle brackets
  // changes the font, and one without a key goes back to the view's font, so the third line has
  // three segments.
  std::string text = "\x03Title\r\rBody \x06<BIG>big\x06 small\r\x12R\r\x06<BIG";
  auto lines = ParseMarkup(text);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].align, TextAlign::centre);
  EXPECT_TRUE(lines[1].segments.empty());
  ASSERT_EQ(lines[2].segments.size(), 3u);
  EXPECT_EQ(lines[2].segments[1].fontKey, "BIG");
  EXPECT_EQ(lines[2].segments[2].fontKey, "");
  EXPECT_EQ(lines[3].align, TextAlign::right);
  EXPECT_TRUE(lines[4].segments.empty());  // a missing ">" drops the rest
  auto m = MeasureMarkup(lines, Lookup);
  // "Body " has 5 characters of 8, "big" 3 of 10 and " small" 6 of 8: 40 + 30 + 48 = 118, the
  // widest line.
  EXPECT_EQ(m[2].width, 5 * 8 + 3 * 10 + 6 * 8);
  EXPECT_EQ(m[2].height, 20);
  EXPECT_EQ(m[2].baseline, 16);
  int w, h;
  MarkupSize(m, w, h);
  EXPECT_EQ(w, 118);
  EXPECT_EQ(h, 14 + 14 + 20 + 14 + 14);
  // A font chosen at the end of a line carries into the next.
  auto carry = ParseMarkup("a\x06<BIG>\rb");
  EXPECT_EQ(carry[1].segments[0].fontKey, "BIG");
}

TEST(TextMarkup, EmptyLineTakesThePreviousHeight) {
  auto lines = ParseMarkup("\x06<BIG>T\r\rbody");
  auto m = MeasureMarkup(lines, Lookup);
  auto tops = MarkupLineTops(lines, m, 14);
  // The empty second line counts as 20 high like the line before it; with the 14 passed in, the
  // third top would be 34.
  EXPECT_EQ(tops, (std::vector<int>{0, 20, 40}));
}

TEST(MessageBoxKinds, TitlesIconsAndButtons) {
  EXPECT_EQ(MsgBoxTitle(mfError | mfGwRetry), "Ошибка"_cp);
  EXPECT_EQ(MsgBoxTitle(mfConfirmation), "Подтверждение"_cp);
  EXPECT_EQ(MsgBoxIconKey(mfWarning), "IR_STOP");
  EXPECT_EQ(MsgBoxIconKey(mfInformation), "IR_INFO");
  // The flags name cancel first, yet retry comes out first: the order of the buttons is fixed and
  // does not follow the caller.
  auto b = MsgBoxButtons(mfError | mfGwCancel | mfGwRetry);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].title, "П~о~вторить"_cp);
  EXPECT_EQ(b[0].command, fw::cmOK);
  EXPECT_EQ(b[1].title, "О~т~менить"_cp);
  EXPECT_EQ(b[1].command, fw::cmCancel);
  // Bits 8 to 13 are set, one for each of the six buttons.
  auto all = MsgBoxButtons(0x3F00);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[5].command, fw::cmNo);
  EXPECT_TRUE(MsgBoxButtons(mfInformation).empty());
}

TEST(MessageBoxKinds, CriticalErrorTexts) {
  EXPECT_EQ(SysErrorText(0, 0), "Диск на устройстве A: защищен от записи."_cp);
  EXPECT_EQ(SysErrorText(15, 2), "Вставьте диск в устройство C:."_cp);
  EXPECT_EQ(SysErrorText(9, 0), "Нет бумаги в печатающем устройстве."_cp);
  EXPECT_EQ(SysErrorText(99, 1), "Критическая ошибка на устройстве B:."_cp);
}

TEST(ListSearch, TypedPrefixFocusesAndBackspaceReturns) {
  std::vector<std::string> items{"abc", "abd", "b"};
  ListSearch s;
  s.count = 3;
  s.text = [&](int i) { return items[i]; };
  // Gives the first item not less than the key, which need not match it. For "abdq" that is index
  // 2, "b", so the search must still compare prefixes before moving the focus.
  s.search = [&](const std::string& k) {
    return static_cast<int>(std::lower_bound(items.begin(), items.end(), k) - items.begin());
  };
  s.width = [](std::string_view t) { return static_cast<int>(t.size()) * 8; };
  s.focused = 2;
  EXPECT_TRUE(s.key('a', false));
  EXPECT_EQ(s.focused, 0);
  EXPECT_EQ(s.searchPos, 1);
  EXPECT_EQ(s.cursorX, 8);
  EXPECT_TRUE(s.key('b', false));
  EXPECT_EQ(s.focused, 0);  // abc stays, the cursor moves by the width of b
  EXPECT_EQ(s.cursorX, 16);
  EXPECT_TRUE(s.key('d', false));
  EXPECT_EQ(s.focused, 1);
  EXPECT_TRUE(s.key('q', false));  // no match: the prefix stays
  EXPECT_EQ(s.searchPos, 3);
  EXPECT_EQ(s.focused, 1);
  s.key(8, false);
  s.key(8, false);
  s.key(8, false);
  EXPECT_EQ(s.searchPos, 0);
  // With nothing typed, backspace is not taken and key returns false, unlike a letter without a
  // match.
  EXPECT_FALSE(s.key(8, false));
  EXPECT_TRUE(EqualPrefix("ABc", "abX", 2));
  EXPECT_FALSE(EqualPrefix("a", "ab", 2));
}

TEST(WaitCursor, TwelveTicksTurnTheSlowHandOneStep) {
  ClockHands h;
  for (int i = 0; i < 12; ++i) h.tick();
  EXPECT_EQ(h.hand1, 0);
  EXPECT_EQ(h.hand2, 4);
  // The slow hand stands at 4, and 96 ticks move it 8 steps to 12, which becomes 0.
  for (int i = 0; i < 12 * 8; ++i) h.tick();
  EXPECT_EQ(h.hand2, 0);  // past eleven it wraps
  h.reset();
  // Checks both hands at once: the fast one at 0 and the slow one at 3.
  EXPECT_EQ(h.hand1 * 100 + h.hand2, 3);
  EXPECT_EQ(HandVectors[3], (fw::TPoint{4, 0}));
}

TEST(HistoryPopup, BelowOrAboveTheLine) {
  fw::TRect button(251, 44, 266, 64);
  // The list is 114 high and overlaps the button by one pixel: its top is 63 against the button's
  // bottom of 64. Opened above, its bottom is 177 - 132 = 45, one past the button's top of 44.
  EXPECT_EQ(HistoryPopupRect(button, 20, 14, 130, 350), fw::TRect(28, 63, 266, 177));
  // Near the bottom of the screen it opens above.
  fw::TRect up = HistoryPopupRect(button, 20, 14, 250, 350);
  EXPECT_EQ(up, fw::TRect(28, 63 - 132, 266, 177 - 132));
}

}  // namespace
