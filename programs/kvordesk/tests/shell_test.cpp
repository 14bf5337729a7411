// The workbench shell run headless: start-up with the about box, menus and
// their greying, the status line, the clock, windows and quitting.
#include <gtest/gtest.h>

#include <string>

#include "commands.h"
#include "editor_app.h"
#include "testing/script_run.h"

// The program's real entry point, called by run_script so that a script of keys and clicks drives
// the whole application.
int kvordesk_main();

namespace {

using testing_support::run_script;

// Attribute of screen cell (x, y) in a snapshot.
int attrAt(const testing_support::RunResult& r, const char* snap, int x, int y) {
  // A snapshot line holds 80 cells of two hex digits and a line break, hence 161 characters per
  // row. Cell (3, 24) starts at 24*161 + 6 = 3870.
  const std::string& a = r.snap(snap).attr;
  return std::stoi(a.substr(static_cast<size_t>(y * 161 + x * 2), 2), nullptr, 16);
}

// Column of `text` in row `y` of a snapshot, counted in characters.
int colOf(const testing_support::RunResult& r, const char* snap, int y, const std::string& text) {
  // find gives a byte offset, but Cyrillic letters and frame characters take several bytes in
  // UTF-8. Skipping continuation bytes (10xxxxxx) counts each character once. Absent text gives
  // -1.
  std::string row = r.row(snap, y);
  auto p = row.find(text);
  if (p == std::string::npos) return -1;
  int col = 0;
  for (size_t i = 0; i < p; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++col;
  return col;
}

// Text attributes with the background in the high digit and the foreground in the low one: black
// or dark grey on light grey.
constexpr int kMenuNormal = 0x70, kMenuDisabled = 0x78;

TEST(Shell, StartsWithTheAboutBoxAndTheClock) {
  // The first snapshot is taken before Enter closes the about box. The scripted clock starts at
  // 12:00:00, so waiting 3000 ms must show 12:00:03.
  auto r = run_script("kvordesk", kvordesk_main,
                      "snap:start Enter snap:desk wait:3000 snap:later Alt-X");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.row("start", 6).find("О программе"), std::string::npos);
  EXPECT_EQ(colOf(r, "start", 8, "ЗЕМБРАЛ"), 36);
  EXPECT_EQ(colOf(r, "start", 10, "Версия 1.0"), 34);
  EXPECT_EQ(colOf(r, "start", 12, "ОЛТАВ ЖЕНК ДРОЛ"), 32);
  EXPECT_EQ(colOf(r, "start", 16, "OK"), 38);
  EXPECT_EQ(r.row("start", 0).substr(r.row("start", 0).size() - 8), "12:00:00");
  EXPECT_EQ(colOf(r, "start", 0, "12:00:00"), 71);
  EXPECT_EQ(r.row("desk", 6).find("О программе"), std::string::npos);
  EXPECT_EQ(colOf(r, "later", 0, "12:00:03"), 71) << r.row("later", 0);
  EXPECT_EQ(r.row("desk", 24),
            " Alt-X Выход  F2 Сохранить  F3 Открыть  Alt-F3 Закрыть  F6 Следующее  F10 Меню");
  // F2 Сохранить is greyed while no editor is there; Alt-X Выход is not.
  EXPECT_EQ(attrAt(r, "desk", colOf(r, "desk", 24, "F2 Сохранить") + 3, 24), kMenuDisabled);
  EXPECT_EQ(attrAt(r, "desk", colOf(r, "desk", 24, "Выход"), 24), kMenuNormal);
}

TEST(Shell, EverySubmenuOpensWithItsItemsAndGreying) {
  struct Case {
    const char* keys;
    const char* enabled;  // an item shown in normal colours
    const char* keyText;  // shown on the enabled item's line ("" for none)
    const char* greyed;   // an item shown greyed, or null
  } cases[] = {
      {"F10 Enter", "Головоломка", "", nullptr},
      {"Alt-F", "Открыть", "F3", "Сохранить как..."},
      {"Alt-F", "Выход", "Alt-X", "Сохранить"},
      {"Alt-E", "Буфер обмена", "", "Вырезать"},
      {"Alt-E", "Буфер обмена", "", "Найти опять"},
      {"Alt-W", "Загрузить исх. данные", "", "Решение"},
      {"Alt-W", "Исх. данные...", "", "Сохранить исх. данные"},
      {"F10 Left Enter", "Мозаика", "", "Закрыть"},
      {"F10 Left Enter", "Каскад", "", "Следующее"},
  };
  for (const auto& c : cases) {
    // Enter first closes the about box, which would otherwise get the menu keys. Esc twice backs
    // out of the menu so that Alt-X can end the program.
    std::string script = std::string("Enter ") + c.keys + " snap:m Esc Esc Alt-X";
    auto r = run_script("kvordesk", kvordesk_main, script);
    EXPECT_EQ(r.status, 0) << c.keys << r.err;
    int enRow = -1, grRow = -1;
    for (int y = 1; y < 24; ++y) {
      std::string row = r.row("m", y);
      // The frame character ties the match to the start of an item, and the first matching row is
      // kept. Rows 0 and 24, the menu bar and the status line, are not searched.
      if (enRow < 0 && row.find(std::string("│ ") + c.enabled + " ") != std::string::npos)
        enRow = y;
      if (c.greyed && grRow < 0 &&
          row.find(std::string("│ ") + c.greyed + " ") != std::string::npos)
        grRow = y;
    }
    // ASSERT ends the test here, because a row of -1 cannot be looked up below.
    ASSERT_GE(enRow, 0) << c.keys << "\n" << r.snap("m").text;
    EXPECT_NE(r.row("m", enRow).find(std::string(c.keyText) + " │"), std::string::npos) << c.keys;
    // Only the greyed colour is ruled out, since the highlighted item may have colours of its own.
    EXPECT_NE(attrAt(r, "m", colOf(r, "m", enRow, c.enabled) + 1, enRow), kMenuDisabled) << c.keys;
    if (c.greyed) {
      ASSERT_GE(grRow, 0) << c.keys;
      EXPECT_EQ(attrAt(r, "m", colOf(r, "m", grRow, c.greyed) + 1, grRow), kMenuDisabled) << c.keys;
    }
  }
}

TEST(Shell, NewWindowsAreNumberedFromOneAndTheClipboardStaysHidden) {
  // A window's number sits in its top frame at column 73. F6 goes from window 2 back to window 1,
  // and the two Alt-F3 close both, leaving no title on the desktop.
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter Alt-F \"н\" snap:one Alt-F \"н\" snap:two F6 snap:next "
                      "Alt-W Right \"м\" snap:tiled Alt-F3 Alt-F3 snap:none Alt-X");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.row("one", 1).find("Без имени"), std::string::npos);
  EXPECT_EQ(r.row("one", 1).find("Буфер обмена"), std::string::npos);
  EXPECT_EQ(colOf(r, "one", 1, "1"), 73);
  EXPECT_EQ(colOf(r, "two", 1, "2"), 73);
  EXPECT_EQ(colOf(r, "next", 1, "1"), 73);
  // Tiled: two windows side by side.
  EXPECT_EQ(colOf(r, "tiled", 1, "Без имени"), 15);
  // Half the screen width moves the number from column 73 to 33.
  EXPECT_EQ(colOf(r, "tiled", 1, "1"), 33);  // the front window on the left
  EXPECT_EQ(r.row("none", 1).find("Без имени"), std::string::npos);
}

// Runs in place of the program's entry point and reports through the exit status: 10 plus the
// command's offset if some handler consumed a reserved command, 20 if tiling is disabled, 0 if all
// is well. A command nobody handles keeps e.what at evCommand. Tiling is checked before run(),
// when no editor window has been opened by the user.
int inertEntry() {
  auto* app = new kvordesk::TEditorApp;
  for (uint16_t c = kvordesk::cmChDirCmd; c <= kvordesk::cmRestoreCmd; ++c) {
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = c;
    e.message.infoPtr = nullptr;
    app->handleEvent(e);
    if (e.what != fw::evCommand) return 10 + c - kvordesk::cmChDirCmd;
  }
  bool tile = fw::TView::commandEnabled(fw::cmTile) && fw::TView::commandEnabled(fw::cmCascade);
  app->run();
  fw::destroy(app);
  return tile ? 0 : 20;
}

TEST(Shell, ReservedCommandsAreInertAndTileIsEnabledByTheHiddenClipboard) {
  auto r = run_script("kvordesk", inertEntry, "Enter Alt-X");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Shell, MouseOpensMenusAndStatusLineIssuesCommands) {
  // The clicks hit the OK button, the File menu, an empty spot that closes the menu, and Alt-X on
  // the status line. No key is sent, so the program ends only if that last click issues the quit
  // command.
  auto r = run_script("kvordesk", kvordesk_main,
                      "click:37,16 snap:desk click:9,0 snap:file click:20,20 snap:closed "
                      "click:3,24");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.row("desk", 6).find("О программе"), std::string::npos);
  EXPECT_NE(r.row("file", 2).find("Открыть"), std::string::npos);
  EXPECT_EQ(r.row("closed", 2).find("Открыть"), std::string::npos);
}

}  // namespace
