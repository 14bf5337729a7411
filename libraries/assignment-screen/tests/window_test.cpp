// Overlapping windows: placement, the cell-addressing rule against a naive
// model of stacked images, text output rules, colours, moves and dumps.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "keyboard.h"
#include "screen_run.h"
#include "screen_window.h"

namespace {

using namespace wlib;
using wlib_test::attr_at;
using wlib_test::run;
using wlib_test::screen;

// Runs the window operations on an in-memory text screen and compares the screen cells, the window
// records and the dumps with expected values. Most of the tests set up one or two windows and
// follow a single rule through them, such as clipping, covering, colours or layers. The model test
// instead applies random operations both to the library and to a simple list of images, and after
// each step compares the order, the whole screen and every window's own image.
TEST(Window, OpenClipsToTheScreen) {
  run([] {
    struct Case {
      int x, y, h, w, ex, ey, eh, ew;
    };
    // A window that would stick out is moved back before it is placed: x 75 with width 10 becomes
    // 80 - 10 = 70. Sizes are cut to 80 by 25 first, so the third case ends at the corner.
    for (Case c : {Case{75, 0, 3, 10, 70, 0, 3, 10}, Case{-3, -2, 5, 5, 0, 0, 5, 5},
                   Case{0, 20, 30, 90, 0, 0, 25, 80}, Case{10, 23, 5, 10, 10, 20, 5, 10}}) {
      ScreenWindow* w = window_open(c.x, c.y, c.h, c.w);
      EXPECT_EQ(w->x, c.ex);
      EXPECT_EQ(w->y, c.ey);
      EXPECT_EQ(w->height, c.eh);
      EXPECT_EQ(w->width, c.ew);
      EXPECT_FALSE(w->visible);
      window_close(w);
    }
  });
}

TEST(Window, FrameWithCentredTitleAndBorderStyles) {
  run([] {
    ScreenWindow* w = window_open(0, 0, 3, 12);
    window_set_title(w, "ab");
    window_show(w);
    // Ten inside columns less two for the title leave eight, four line characters on each side.
    EXPECT_EQ(screen(0, 0, 12),
              "\xDA\xC4\xC4\xC4\xC4"
              "ab"
              "\xC4\xC4\xC4\xC4\xBF");
    window_set_border(w, 4);
    // Style 4 has T shapes at the top corners only; the bottom corners are the usual ones.
    EXPECT_EQ(screen(0, 0, 1), "\xC2");
    EXPECT_EQ(screen(11, 2, 1), "\xD9");
    window_set_title(w, "a long title");  // cut at the inside width
    EXPECT_EQ(screen(0, 0, 12),
              "\xC2"
              "a long tit"
              "\xC2");
  });
}

TEST(Window, WritesIntoACoveredWindowLandInTheUpperWindowsBuffer) {
  run([] {
    ScreenWindow* a = window_open(0, 0, 3, 20);
    window_show(a);
    ScreenWindow* b = window_open(10, 0, 3, 20);
    window_show(b);
    // The inside of a is columns 1 to 18 and b covers the screen from column 10. The first nine
    // characters reach the screen and the other nine go to b's buffer, to appear when b is hidden.
    window_print_at(a, 0, 0, "0123456789ABCDEFGH");
    EXPECT_EQ(screen(1, 1, 9), "012345678");
    EXPECT_EQ(screen(11, 1, 2), "  ");  // b's inside still shows
    window_hide(b);
    EXPECT_EQ(screen(1, 1, 18), "0123456789ABCDEFGH");
    window_show(b);
    window_show(b);  // twice: no second swap
    window_hide(b);
    window_hide(b);
    EXPECT_EQ(screen(1, 1, 18), "0123456789ABCDEFGH");
    EXPECT_EQ(window_dump(a).substr(0, 21), "\xDA" + std::string(18, '\xC4') + "\xBF\n");
  });
}

// Random operations against a model that keeps each window's image and
// composes the shown ones bottom-up over the background.
TEST(Window, StackMatchesAComposedModel) {
  run([] {
    // The fixed seed repeats the same sequence, so a failing step can be reached again.
    std::mt19937 rng(7);
    auto rnd = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 2000; ++i)
      pc::machine().text.put(i % 80, i / 80, {static_cast<uint8_t>('a' + i % 26), 7});
    std::vector<pc::Cell> background(2000);
    for (int i = 0; i < 2000; ++i)
      background[static_cast<size_t>(i)] = pc::machine().text.get(i % 80, i / 80);
    struct Model {
      ScreenWindow* w;
      std::vector<pc::Cell> image;
    };
    std::vector<Model> stack;  // bottom first
    // Reads through window_cell, so it gives the window's own image whether it is hidden, shown or
    // covered.
    auto image_of = [](ScreenWindow* w) {
      std::vector<pc::Cell> v;
      for (int j = 0; j < w->height; ++j)
        for (int i = 0; i < w->width; ++i) v.push_back(window_cell(w, i, j));
      return v;
    };
    for (int step = 0; step < 400; ++step) {
      // 0 opens, 1 shows or hides, 2 writes a cell, 3 and 4 move, 5 closes while more than three
      // windows exist, and 6 scrolls, as 5 does otherwise.
      int op = rnd(7);
      if (op == 0 || stack.empty()) {
        ScreenWindow* w = window_open(rnd(70), rnd(20), 3 + rnd(8), 4 + rnd(30));
        stack.push_back({w, image_of(w)});
        if (rnd(2)) window_show(w);
      } else {
        size_t k = static_cast<size_t>(rnd(static_cast<int>(stack.size())));
        Model& m = stack[k];
        ScreenWindow* w = m.w;
        if (op == 1) {
          m.w->visible ? window_hide(w) : window_show(w);
        } else if (op == 2) {
          int i = rnd(w->width), j = rnd(w->height);
          pc::Cell c{static_cast<uint8_t>('A' + rnd(26)), static_cast<uint8_t>(rnd(256))};
          window_put_cell(w, i, j, c);
          m.image[static_cast<size_t>(j * w->width + i)] = c;
        } else if (op == 3 || op == 4) {
          int layer = op == 3 ? 1 : (rnd(2) ? 0 : -1);
          window_move(w, rnd(7) - 3, rnd(5) - 2, layer);
          // Copied before the erase, which would leave m referring to another element or past the
          // end. The move changes neither the pointer nor the image, so the copy goes back in as
          // it is, at the place the layer asks for.
          Model moved = m;
          stack.erase(stack.begin() + static_cast<long>(k));
          if (layer == 1)
            stack.push_back(moved);
          else if (layer == 0)
            stack.insert(stack.begin() + static_cast<long>(k), moved);
          else
            stack.insert(stack.begin(), moved);
        } else if (op == 5 && stack.size() > 3) {
          window_close(w);
          stack.erase(stack.begin() + static_cast<long>(k));
        } else {
          window_scroll(w, rnd(2) ? 200 : 208);
          m.image = image_of(w);  // checked below through the screen
        }
      }
      // Painting the shown images from the bottom up lets a later one overwrite an earlier one,
      // which is what the real stack must look like.
      std::vector<pc::Cell> want = background;
      ScreenWindow* p = window_bottom();
      for (auto& m : stack) {
        ASSERT_EQ(p, m.w) << "order at step " << step;
        p = p->next;
        if (!m.w->visible) continue;
        for (int j = 0; j < m.w->height; ++j)
          for (int i = 0; i < m.w->width; ++i)
            want[static_cast<size_t>((m.w->y + j) * 80 + m.w->x + i)] =
                m.image[static_cast<size_t>(j * m.w->width + i)];
      }
      for (int c = 0; c < 2000; ++c)
        ASSERT_EQ(pc::machine().text.get(c % 80, c / 80), want[static_cast<size_t>(c)])
            << "cell " << c << " at step " << step;
      // The screen shows only the uncovered cells; this also checks images that are hidden or
      // partly covered.
      for (auto& m : stack) ASSERT_EQ(image_of(m.w), m.image) << "image at step " << step;
    }
  });
}

TEST(Window, PutcTabLineFeedAndRightEdge) {
  run([] {
    ScreenWindow* w = window_open(0, 0, 4, 8);  // inside 6 x 2
    window_show(w);
    window_putc(w, '\t');
    EXPECT_EQ(w->column, 4);
    // The tab left the cursor at column 4 of 6, so "a" and "b" fit and the rest is dropped without
    // wrapping.
    window_puts(w, "abcd");  // only two fit
    EXPECT_EQ(screen(1, 1, 6), "    ab");
    EXPECT_EQ(screen(7, 1, 1), "\xB3");
    // The first line feed goes to row 1, where "xy" is written; the second scrolls it up to row 0
    // and leaves the cursor on row 1.
    window_puts(w, "\nxy\n");  // a line feed on the last row scrolls and keeps the row
    EXPECT_EQ(screen(1, 1, 6), "xy    ");
    EXPECT_EQ(w->row, 1);
    EXPECT_EQ(w->column, 0);
    window_gotoxy(w, 0, 2);  // the bottom frame row: accepted by gotoxy, not written
    window_putc(w, 'Z');
    EXPECT_EQ(screen(1, 3, 1), "\xC4");
    window_gotoxy(w, 7, 0);  // outside: ignored
    EXPECT_EQ(w->column, 0);
    // The cursor is still on the frame row, so nothing is drawn; the call tests that 300
    // characters are cut to the buffer.
    window_printf(w, "%s", std::string(300, 'q').c_str());  // bounded
  });
}

TEST(Window, ColoursByRoleRepaintAndMonochrome) {
  run([] {
    ScreenWindow* w = window_open(0, 0, 3, 6);
    window_show(w);
    // Background 1 times 16 plus 14 is 30, or 1Eh.
    window_set_color(w, kAllRoles, 1, 14, 0);
    for (int c : w->color) EXPECT_EQ(c, 0x1E);
    EXPECT_EQ(attr_at(2, 1), 0x1E);
    EXPECT_EQ(attr_at(0, 0), 0x1E);
    // The inside cells carry the old text colour, so the repaint takes them to the new one, 7 * 16
    // = 70h.
    window_set_color(w, kText, 7, 0, 0);
    EXPECT_EQ(attr_at(2, 1), 0x70);
    EXPECT_EQ(w->base_color, 0x70);
    pc::machine().text.set_mode(7);
    // In mode 7 only 0 and 7 are taken as colours, so background 1 changes nothing and 70h stays.
    window_set_color(w, kText, 1, 7, 0);
    EXPECT_EQ(w->color[kText], 0x70);
    window_set_color(w, kText, 0, 7, 8);
    EXPECT_EQ(w->color[kText], 0x0F);
  });
}

TEST(Window, MoveKeepsThePointerAndTheLayer) {
  run([] {
    ScreenWindow* a = window_open(0, 0, 3, 10);
    window_print_at(a, 0, 0, "low");
    window_show(a);
    ScreenWindow* b = window_open(4, 0, 3, 10);
    window_show(b);
    // Window a now covers columns 1 to 10. Its text begins at column 2, and "w" at column 4 is
    // under b's frame until b is closed.
    window_move(a, 1, 0, 0);  // stays under b
    EXPECT_EQ(window_bottom(), a);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(screen(2, 1, 2), "lo");
    EXPECT_EQ(screen(4, 0, 1), "\xDA");  // b still covers a
    window_move(a, 0, 0, 1);
    EXPECT_EQ(window_top(), a);
    EXPECT_EQ(screen(10, 0, 1), "\xBF");
    window_move(a, 0, 0, -1);
    EXPECT_EQ(window_bottom(), a);
    window_close(b);
    EXPECT_EQ(screen(2, 1, 3), "low");
  });
}

TEST(Window, ErrorWindowAndBackground) {
  run([] {
    screen_fill_background();
    EXPECT_EQ(screen(0, 0, 1), "\xB2");
    EXPECT_EQ(attr_at(79, 24), 8);
    error_window_open("Numbers only");
    // The text of 12 gives a width of 14; the title of 8 leaves two line characters on each side.
    EXPECT_EQ(screen(50, 21, 14), "\xDA\xC4\xC4 ERROR! \xC4\xC4\xBF");
    EXPECT_EQ(screen(51, 22, 12), "Numbers only");
    EXPECT_EQ(attr_at(51, 22), 0x4E);
    error_window_open("x");  // one at a time
    // A width of 10 ends at column 59. The background beyond it shows that the wider first window
    // was taken away.
    EXPECT_EQ(screen(51, 22, 12), "x       \xB3\xB2\xB2\xB2");
    error_window_close();
    EXPECT_FALSE(error_window_is_open());
    EXPECT_EQ(screen(50, 21, 1), "\xB2");
  });
}

}  // namespace
