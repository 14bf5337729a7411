// The kit's frame, title, key wait and dialogs on the headless screen.
#include <gtest/gtest.h>

#include "kit_harness.h"
#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/screen.h"

namespace {
using kit_test::AttrAt;
using kit_test::Row;
using kit_test::RunKit;
namespace profiles = kit::profiles;

// Runs the kit's screens as headless programs and checks what they draw and how they end. Each
// test gives RunKit a profile, a body and a key script; the script's "snap:" names label screens
// that the checks read back later. The body's return value becomes the run's status only if the
// body finishes, so the status also shows whether a dialog came back, left the program or is still
// waiting.
TEST(ConfirmExit, DrawsTheQuestionInItsFrameAndLeavesOnYes) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        kit::ConfirmExit();
        // Reached only if the dialog returns, so a status of 0 instead of 7 shows that "y" ended
        // the program inside ConfirmExit.
        return 7;
      },
      R"(snap:ask "y")");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      Row(r, "ask", 11), std::string(18, ' ') + "┌" + [] {
        // The line character takes several bytes in UTF-8, so the fill constructor of std::string
        // can't repeat it.
        std::string s;
        for (int i = 0; i < 40; ++i) s += "─";
        return s;
      }() + "┐");
  EXPECT_EQ(Row(r, "ask", 13), std::string(18, ' ') + "│    Вы хотите закончить работу (Y/N) ?  │");
  EXPECT_EQ(kit_test::Text(r, "ask", 19, 15, 1), "└");
  EXPECT_EQ(AttrAt(r, "ask", 19, 11), 0x0F);
  // The question must be gone from the final screen.
  EXPECT_TRUE(Row(r, "end", 13).empty());
}

struct AnswerCase {
  const kit::Profile &profile;
  const char *keys;
  int status;  // 0 left the program, 1 came back, 3 still waiting
};

TEST(ConfirmExit, TakesOnlyWholeAnswerKeys) {
  // Shift-F6 and Alt-2 are extended keys with scan codes 89 and 121, the same numbers as 'Y' and
  // 'y', and must not pass for a yes. Esc means no under mcchoice but is ignored under decfunc.
  const AnswerCase cases[] = {
      {profiles::mcchoice(), R"("Y")", 0},
      {profiles::mcchoice(), R"("n")", 1},
      {profiles::mcchoice(), "Esc", 1},
      {profiles::decfunc(), "Esc", 3},
      {profiles::mcchoice(), "Shift-F6 Alt-2 Alt-Y", 3},
      {profiles::mcchoice(), R"(Shift-F6 "N")", 1},
      {profiles::decfunc(), R"(Esc "xN")", 1},
  };
  for (const auto &c : cases) {
    auto r = RunKit(
        c.profile,
        [] {
          kit::ConfirmExit();
          return 1;
        },
        c.keys);
    EXPECT_EQ(r.status, c.status) << c.keys;
  }
}

TEST(ConfirmDataLoss, ClicksThreeTimesAndAnswers) {
  // Starts as the opposite of the expected answer, so the false below has to come from the dialog.
  bool answer = true;
  auto r = RunKit(
      profiles::mcchoice(),
      [&] {
        answer = kit::ConfirmDataLoss();
        return 0;
      },
      "snap:warn Alt-2 Esc");
  EXPECT_FALSE(answer);
  EXPECT_EQ(Row(r, "warn", 13).substr(9),
            "│    ВНИМАНИЕ! Все данные текущей задачи будут ПОТЕРЯНЫ!    │");
  EXPECT_EQ(kit_test::Text(r, "warn", 10, 14, 23), "│    Продолжить (Y/N)? ");
  int tones = 0;
  for (const auto &t : r.tones)
    if (t.hz == 1046) ++tones;
  EXPECT_EQ(tones, 3);
  // The first run left the answer false, so this run has to set it to true.
  r = RunKit(
      profiles::mcchoice(),
      [&] {
        answer = kit::ConfirmDataLoss();
        return 0;
      },
      R"("y")");
  EXPECT_TRUE(answer);
}

TEST(Screen, TitleAndKeyWait) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        kit::SetNormal();
        kit::ShowTitle();
        kit::WaitAnyKey();
        // ShowTitle waits for a key itself and takes the "x"; WaitAnyKey then takes the "q", which
        // is the key seen here.
        return kit::LastKey().ch;
      },
      R"(snap:title "x" snap:wait "q")");
  EXPECT_EQ(r.status, 'q');
  EXPECT_EQ(kit_test::Text(r, "title", 28, 8, 20), "МЕТОДЫ  И  ПРОЦЕДУРЫ");
  EXPECT_EQ(kit_test::Text(r, "title", 27, 12, 22), "ПРИ  МНОГИХ  КРИТЕРИЯХ");
  EXPECT_EQ(kit_test::Text(r, "title", 10, 5, 1), "┌");
  EXPECT_EQ(Row(r, "wait", 24), std::string(18, ' ') + "Для продолжения нажмите любую клавишу...");
  EXPECT_TRUE(Row(r, "wait", 8).empty());
}

TEST(ShowCursor, PairsRestoreTheShapeAndADoubleHideStaysHidden) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        auto &page = pc::machine().text;
        kit::ShowCursor(false);
        bool hidden = !page.cursor_visible();
        kit::ShowCursor(true);
        bool back = page.cursor_visible() && page.cursor_start() == 6 && page.cursor_end() == 7;
        kit::ShowCursor(false);
        // One show after two hides leaves the cursor hidden, so each hide needs its own show.
        kit::ShowCursor(false);
        kit::ShowCursor(true);
        return hidden && back && !page.cursor_visible() ? 0 : 1;
      },
      "");
  EXPECT_EQ(r.status, 0);
}

TEST(Console, WindowKeepsRowTwentyFiveAndColoursFollowTheRules) {
  auto r = RunKit(
      profiles::mcchoice(),
      [] {
        // Written while the window still has all 25 rows; the 24-row window set next must leave
        // this row alone.
        kit::GotoXY(1, 25);
        kit::Write("bottom");
        kit::Window(1, 1, 80, 24);
        kit::GotoXY(1, 24);
        kit::Write(std::string(81, 'x'));  // wraps and scrolls the window only
        // Background 15 is cut to 7, so the cells cleared below carry 0x7F.
        kit::SetColors(15, 15);
        kit::GotoXY(1, 10);
        kit::ClrEol();
        // A colour above 15 sets the blink bit: 17 gives 0x01 and 0x80, and with the background
        // 0x70 that makes 0xF1.
        kit::TextColor(17);
        kit::GotoXY(1, 11);
        // Codes 24 and 27 must appear as arrow glyphs, not act as control codes.
        kit::WriteChar(24);
        kit::WriteChar(27);
        kit::ReadKey();
        return kit::TextAttr();
      },
      "snap:s Enter");
  EXPECT_EQ(r.status, 0xF1);
  EXPECT_EQ(Row(r, "s", 25), "bottom");
  // The first 80 characters fill row 24, the 81st wraps, and the scroll lifts the full line to row
  // 23.
  EXPECT_EQ(Row(r, "s", 23), std::string(80, 'x'));
  EXPECT_EQ(Row(r, "s", 24), "x");
  EXPECT_EQ(AttrAt(r, "s", 80, 10), 0x7F);
  EXPECT_EQ(Row(r, "s", 11), "↑←");
}

}  // namespace
