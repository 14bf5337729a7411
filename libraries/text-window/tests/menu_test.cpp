// The menu classes: run order of handlers, results, wrap and exit handlers.
#include "text-window/menu.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "text-window/screen.h"

namespace {
using namespace pc::literals;
using text_window_test::Cells;
using text_window_test::RunLib;

TEST(Menu, HandlerTwoLevelsDownRunsAfterThePullDownsAreGone) {
  std::string log;
  RunLib(
      [&] {
        text_window::fill_char(1, 1, 80, 25, 113, 176);
        text_window::WMenu sub(112, 31, text_window::kMenuBorder, "",
                               {{41, 5, " One ", [&] { log += "one:" + Cells(40, 4, 7) + ";"; }},
                                {41, 6, " Two ", [&] { log += "two;"; }}});
        text_window::WMenu pull(
            112, 31, text_window::kMenuBorder, "",
            {{16, 3, " Load    ", [&] { log += "load;"; }}, {16, 4, " Edit    ", nullptr, &sub}});
        text_window::HMenu bar(
            112, 31, {{1, 1, " File ", nullptr, &pull}, {15, 1, " Quit ", [&] {
                                                           log += "quit:" + Cells(15, 3, 5) + ";";
                                                           throw 1;
                                                         }}});
        bar.set_exit([&] { log += "esc;"; });
        bar.set_Global();
        try {
          bar.activate();
        } catch (int) {
        }
        return 0;
      },
      "Enter Down Enter Enter Esc Right Enter");
  // "one" saw the screen under both pull-downs: the background shade.
  EXPECT_EQ(log, "one:" + std::string(7, static_cast<char>(176)) +
                     ";esc;quit:" + std::string(5, static_cast<char>(176)) + ";");
}

TEST(Menu, Results) {
  struct Case {
    const char* keys;
    int result;
  };
  const Case cases[] = {
      {"Enter", -1},              // a handler in a menu that is not Global
      {"Right Enter", 2},         // a plain item
      {"Left Left Enter", 2},     // wraps backwards
      {"Esc", 0},                 // Esc without exit handler
      {"KPEnter Right Down", 2},  // keypad Enter does not choose; Down does on a row
  };
  for (const auto& c : cases) {
    bool ran = false;
    RunLib(
        [&] {
          text_window::HMenu m(
              112, 15, {{10, 6, " a ", [&] { ran = true; }}, {14, 6, " b "}, {18, 6, " c "}});
          EXPECT_EQ(m.activate(), c.result) << c.keys;
          EXPECT_FALSE(ran);
          EXPECT_EQ(text_window::F_Run != nullptr, c.result < 0);
          return 0;
        },
        c.keys);
  }
}

TEST(Menu, SetCountLimitsTheItemsAndTheCurrentOne) {
  RunLib(
      [] {
        std::vector<text_window::Item> items;
        static const char* texts[] = {"  1 ", "  2 ", "  3 ", "  4 ", "  5 ", "  6 ", "  7 "};
        for (int i = 0; i < 7; ++i) items.push_back({10 + 4 * i, 6, texts[i]});
        text_window::HMenu m(112, 15, items);
        EXPECT_EQ(m.activate(), 7);  // Left from the first: the seventh
        m.set_count(3);
        EXPECT_EQ(m.current(), 2);
        m.Hidden();
        EXPECT_EQ(m.activate(), 1);  // Right on the third wraps to the first
        m.Hidden();
        EXPECT_EQ(Cells(22, 6, 4), "    ");
        return 0;
      },
      "Left Enter Right Enter");
}

}  // namespace
