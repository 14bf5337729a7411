// The help pane's reference selection, scrolling, hit test and colouring,
// and the scroll ranges of the text panes.
#include "voradex/help_viewer_nav.h"

#include <gtest/gtest.h>

#include "voradex/report_window_limits.h"

namespace voradex {
namespace {

TEST(HelpNavigation, TabAndShiftTabWrapAndIgnoreATopicWithoutReferences) {
  struct Case {
    int selected, count, next, previous;
  };
  const Case cases[] = {{1, 3, 2, 3}, {3, 3, 1, 2}, {2, 3, 3, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(NextReference(c.selected, c.count), c.next) << c.selected << "/" << c.count;
    EXPECT_EQ(PreviousReference(c.selected, c.count), c.previous) << c.selected << "/" << c.count;
  }
}

TEST(HelpNavigation, ScrollsAReferenceIntoView) {
  struct Case {
    HelpRefPlace ref;
    fw::TPoint delta, shown;
  };
  // A pane of 71 x 18 cells.
  const Case cases[] = {
      {{5, 10, 8, 1}, {0, 0}, {0, 0}},      // visible: nothing moves
      {{5, 10, 8, 1}, {20, 0}, {10, 0}},    // left of the view
      {{5, 70, 8, 1}, {0, 0}, {7, 0}},      // past the right edge
      {{30, 0, 4, 1}, {0, 0}, {0, 21}},     // below: line - (18 + 1) / 2
      {{3, 0, 4, 1}, {0, 10}, {0, 0}},      // above, not below line 0
      {{17, 0, 4, 1}, {0, 0}, {0, 0}},      // the last visible row
      {{18, 0, 4, 1}, {0, 0}, {0, 9}},      // the first row past it
      {{0, 100, 90, 1}, {0, 0}, {100, 0}},  // longer than the pane: its start shows
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShowReference(c.ref, c.delta, 71, 18), c.shown) << c.ref.Line << "," << c.ref.Column;
  }
}

TEST(HelpNavigation, FindsTheFirstReferenceUnderTheMouse) {
  std::vector<HelpRefPlace> refs{{2, 4, 3, 10}, {2, 10, 5, 11}, {3, 4, 3, 12}, {2, 10, 2, 13}};
  EXPECT_EQ(ReferenceAt(refs, 4, 2), 1);
  EXPECT_EQ(ReferenceAt(refs, 6, 2), 1);
  EXPECT_EQ(ReferenceAt(refs, 7, 2), 0);
  EXPECT_EQ(ReferenceAt(refs, 11, 2), 2);
  EXPECT_EQ(ReferenceAt(refs, 5, 3), 3);
  EXPECT_EQ(ReferenceAt(refs, 5, 4), 0);
}

TEST(HelpNavigation, LinePiecesColourReferencesAndCutAtTheFirstColumn) {
  std::vector<HelpRefPlace> refs{{0, 4, 5, 10}, {0, 12, 3, 11}, {1, 0, 4, 12}};
  auto all = HelpLinePieces("See model and far", 0, 0, refs, 2);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].Text, "See ");
  EXPECT_EQ(all[1].Text, "model");
  EXPECT_EQ(all[1].Colour, kHelpRef);
  EXPECT_EQ(all[2].Text, " an");
  EXPECT_EQ(all[3].Text, "d f");
  EXPECT_EQ(all[3].Colour, kHelpSelected);
  EXPECT_EQ(all[4].Text, "ar");
  EXPECT_EQ(all[4].Colour, kHelpText);

  auto cut = HelpLinePieces("See model and far", 0, 6, refs, 1);
  ASSERT_GE(cut.size(), 2u);
  EXPECT_EQ(cut[0].Text, "del");
  EXPECT_EQ(cut[0].Colour, kHelpSelected);
  EXPECT_TRUE(HelpLinePieces("short", 0, 9, refs, 1).empty());
}

TEST(PaneLimits, RangesFollowLinesAndWidth) {
  // The build report of 27 lines, 66 wide, in 69 x 18 cells.
  PaneLimits l = TextPaneLimits(66, 27, 69, 18);
  EXPECT_EQ(l.Vertical.Max, 9);
  EXPECT_EQ(l.Vertical.Page, 17);
  EXPECT_EQ(l.Horizontal.Max, 0);
  PaneLimits wide = TextPaneLimits(80, 3, 44, 5);
  EXPECT_EQ(wide.Horizontal.Max, 36);
  EXPECT_EQ(wide.Horizontal.Page, 43);
  EXPECT_EQ(wide.Vertical.Max, 0);
  EXPECT_EQ(TextPaneLimits(0, 0, 44, 5).Vertical.Max, 0);
  EXPECT_EQ(FromColumn("abcdef", 2), "cdef");
  EXPECT_EQ(FromColumn("abc", 5), "");
}

}  // namespace
}  // namespace voradex
