// The dialogs' layouts: inside their frames and the screen, data controls in
// the order of the records they edit.
#include "init_layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "task_records.h"

namespace kvordesk {
namespace {

using Kind = ControlSpec::Kind;

// Builds the layouts for each permitted count: 1 to 9 for conditions and alternatives, but from 2
// for dialogs that depend on criteria. That makes 1 + 9 * 3 + 8 * (2 + 9) = 116 layouts.
std::vector<DialogLayout> everyLayout() {
  std::vector<DialogLayout> all{mainDialogLayout()};
  for (int n = 1; n <= 9; ++n) {
    all.push_back(uslDialogLayout(n));
    all.push_back(altDialogLayout(n));
    all.push_back(verDialogLayout(n));
  }
  for (int n = 2; n <= 9; ++n) {
    all.push_back(kritDialogLayout(n));
    all.push_back(lprDialogLayout(n));
    for (int m = 1; m <= 9; ++m) all.push_back(znachDialogLayout(n, m));
  }
  return all;
}

// The right and bottom edges are exclusive, so rectangles that only touch do not overlap: columns
// 14 to 26 and 26 to 38 share no cell.
bool overlap(const LayoutRect& a, const LayoutRect& b) {
  return a.ax < b.bx && b.ax < a.bx && a.ay < b.by && b.ay < a.by;
}

TEST(InitLayout, ControlsInsideFramesAndFramesOnTheScreen) {
  for (const DialogLayout& d : everyLayout()) {
    const int w = d.r.bx - d.r.ax, h = d.r.by - d.r.ay;
    SCOPED_TRACE(std::to_string(d.r.ax) + "," + std::to_string(d.r.ay) + " " + std::to_string(w) +
                 "x" + std::to_string(h) + " controls " + std::to_string(d.controls.size()));
    EXPECT_TRUE(d.r.ax >= 0 && d.r.ay >= 0 && d.r.bx <= 80 && d.r.by <= 25);
    for (size_t i = 0; i < d.controls.size(); ++i) {
      const ControlSpec& c = d.controls[i];
      // Control rectangles are relative to the dialog, and the limits 1 and w - 1 keep them off
      // the border cells. The main dialog is 66 - 13 = 53 wide, so a control may end at 52 at
      // most.
      EXPECT_TRUE(c.r.ax >= 1 && c.r.ay >= 1 && c.r.bx <= w - 1 && c.r.by <= h - 1) << i;
      EXPECT_TRUE(c.r.ax < c.r.bx && c.r.ay < c.r.by) << i;
      // A label's link is the index of the control it belongs to; a negative one means no link.
      // The bound is asserted first because the index is used on the next step.
      if (c.kind == Kind::Label && c.link >= 0) {
        ASSERT_LT(c.link, static_cast<int>(d.controls.size()));
        Kind to = d.controls[c.link].kind;
        EXPECT_TRUE(to == Kind::Input || to == Kind::Radio) << i;
      }
      // Labels and static texts are left out of the overlap check on both sides of a pair; only
      // controls that take input are compared.
      if (c.kind == Kind::Label || c.kind == Kind::Static) continue;
      for (size_t j = i + 1; j < d.controls.size(); ++j) {
        const ControlSpec& o = d.controls[j];
        if (o.kind != Kind::Label && o.kind != Kind::Static) {
          EXPECT_FALSE(overlap(c.r, o.r)) << i << " and " << j;
        }
      }
    }
  }
}

TEST(InitLayout, DataFollowsTheRecords) {
  EXPECT_EQ(mainDialogLayout().dataSize(), sizeof(InitDataDlg));
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(uslDialogLayout(n).dataSize(), 128u * n);
    EXPECT_EQ(altDialogLayout(n).dataSize(), 128u * n);
    EXPECT_EQ(verDialogLayout(n).dataSize(), 128u * n);
  }
  for (int n = 2; n <= 9; ++n) {
    EXPECT_EQ(kritDialogLayout(n).dataSize(), kritRecord(n).size);
    // Preferences are held once per pair of criteria, n * (n - 1) / 2 fields of 4 bytes. Nine
    // criteria give 36 pairs and 144 bytes, which must fill InitLprDlg exactly.
    EXPECT_EQ(lprDialogLayout(n).dataSize(), 4u * n * (n - 1) / 2);
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(znachDialogLayout(n, m).dataSize(), 6u * n * m);
  }
  EXPECT_EQ(lprDialogLayout(9).dataSize(), sizeof(InitLprDlg));
  EXPECT_EQ(znachDialogLayout(9, 9).dataSize(), sizeof(InitZnachDlg));
}

// Keeps the order of the controls, since that order decides which record field an input belongs
// to.
std::vector<LayoutRect> inputs(const DialogLayout& d) {
  std::vector<LayoutRect> out;
  for (const ControlSpec& c : d.controls)
    if (c.kind == Kind::Input) out.push_back(c.r);
  return out;
}

TEST(InitLayout, GridCellsInRecordOrder) {
  for (int n = 2; n <= 9; ++n) {
    // The cells are the upper triangle, row by row. For three criteria k runs over the pairs
    // (0,1), (0,2), (1,2), and the last one lies at columns 20 to 26 of row 5.
    std::vector<LayoutRect> cells = inputs(lprDialogLayout(n));
    size_t k = 0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j, ++k) {
        ASSERT_LT(k, cells.size());
        EXPECT_EQ(cells[k], (LayoutRect{6 + 7 * j, 3 + 2 * i, 12 + 7 * j, 4 + 2 * i})) << n << k;
      }
    for (int m = 1; m <= 9; ++m) {
      // Values go criterion by criterion with the alternatives side by side. With three
      // alternatives, criterion 1 and alternative 2 are input 5, at column 4 + 16 = 20 and row 3 +
      // 2 = 5.
      std::vector<LayoutRect> v = inputs(znachDialogLayout(n, m));
      for (int crit = 0; crit < n; ++crit)
        for (int alt = 0; alt < m; ++alt)
          EXPECT_EQ(v[crit * m + alt],
                    (LayoutRect{4 + 8 * alt, 3 + 2 * crit, 11 + 8 * alt, 4 + 2 * crit}));
    }
  }
}

// Frames are in screen cells, the OK button in cells of its dialog. For the main dialog 13 + 14 =
// 27 and 2 + 16 = 18 put the button at columns 27 to 38 of rows 18 and 19. Scripts that click
// fixed cells depend on these numbers.
TEST(InitLayout, DialogFramesPerCount) {
  struct Case {
    const char* what;
    DialogLayout d;
    LayoutRect frame;
    LayoutRect ok;
  } cases[] = {
      {"main", mainDialogLayout(), {13, 2, 66, 21}, {14, 16, 26, 18}},
      {"labels 9", uslDialogLayout(9), {13, 2, 66, 25}, {14, 20, 26, 22}},
      {"preferences 2", lprDialogLayout(2), {18, 2, 61, 14}, {8, 7, 20, 9}},
      {"preferences 6", lprDialogLayout(6), {15, 2, 65, 20}, {12, 15, 24, 17}},
      {"preferences 9", lprDialogLayout(9), {4, 1, 75, 25}, {23, 21, 35, 23}},
      {"probabilities 1", verDialogLayout(1), {17, 4, 62, 12}, {10, 5, 22, 7}},
      {"probabilities 9", verDialogLayout(9), {2, 4, 79, 12}, {26, 5, 38, 7}},
      {"values 9 by 9", znachDialogLayout(9, 9), {2, 1, 79, 25}, {34, 21, 46, 23}},
      {"values 2 by 8", znachDialogLayout(2, 8), {6, 2, 75, 12}, {34, 7, 46, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.d.r, c.frame) << c.what;
    // Without this flag a layout that has no default button would pass, as the loop would compare
    // nothing.
    bool found = false;
    for (const ControlSpec& s : c.d.controls)
      if (s.kind == Kind::Button && s.isDefault) {
        EXPECT_EQ(s.r, c.ok) << c.what;
        found = true;
      }
    EXPECT_TRUE(found) << c.what;
  }
}

}  // namespace
}  // namespace kvordesk
