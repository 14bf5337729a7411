// The title screen (see title.h).
#include "title.h"

#include "graph/graph.h"
#include "keyboard.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen.h"

namespace kortex {

using namespace pc::literals;

// Draws the title screen and animates it until a key arrives. One ball is painted, captured as an
// image and from then on shown and removed only by XOR, while a 29-character window slides over
// the marquee string, one character every five frames. Each frame shows the balls, writes the
// text, waits, removes the balls and then moves them. On a key the text settings are put back, the
// key is flushed and the picture cleared.
std::string MarqueeText() {
  return std::string("                              Dynamic Programming    "_cp) +
         std::string("       В Е К С         ЗОН        кафедра  ЛУМ       "_cp) +
         std::string("Лабораторная работа по дисциплине системный анализ и "_cp) +
         std::string("исследование операций                       "_cp) +
         std::string("   Чтобы начать, нажмите любую клавишу "_cp);
}

void TitleScreen() {
  using namespace graph;
  Circle(5, 5, 5);
  FloodFill(5, 5, GetColor());
  LabImage ball(0, 0, 10, 10);
  // XOR with the same pixels wipes the original ball from the corner once its image is held.
  ball.put(0, 0, kXor);
  Rectangle(0, 9, 639, 199);
  SetTextJustify(kCentre, kCentre);
  SetTextStyle(kBitmapFont, kHorizontal, 1);
  OutTextXY(320, 20, "<<< ППП TOLMEK >>>"_cp);
  SetTextStyle(kBitmapFont, kHorizontal, 5);
  OutTextXY(320, 50, "Динамическое"_cp);
  SetTextStyle(kBitmapFont, kHorizontal, 4);
  OutTextXY(320, 95, "программирование"_cp);
  SetTextStyle(kTriplexFont, kHorizontal, 4);
  OutTextXY(320, 148, "Dynamic Programming");

  struct Ball {
    int x, y, dx, dy, sx, sy;
  } balls[] = {{20, 20, 1, 1, 7, 3}, {280, 155, -1, 1, 5, 4}, {520, 85, 1, -1, 6, 5}};
  const std::string text = MarqueeText();
  const int frames = 5 * static_cast<int>(text.size());
  // The outer loop restarts the marquee whenever its text has run out.
  for (bool done = false; !done;) {
    for (int c = 1; c <= frames && !done; ++c) {
      for (const Ball& b : balls) ball.put(b.x, b.y, kXor);
      size_t from = static_cast<size_t>(c / 5);
      std::string window = from < text.size() ? text.substr(from, 29) : std::string();
      // Near the end of the text the window gets shorter, so blanks are added to cover what the
      // previous step left behind.
      if (window.size() < 29) window += Blanks(25);
      CellWrite(25, 1, window);
      pc::machine().delay(1);
      for (Ball& b : balls) {
        // The limits set the direction rather than flip it, so a ball that oversteps an edge still
        // turns back. The first ball starts at x = 20 with step 7, reaches 629 after 87 moves and
        // gets dx = -1.
        if (b.x >= 629) b.dx = -1;
        if (b.x <= 0) b.dx = 1;
        if (b.y >= 189) b.dy = -1;
        if (b.y <= 10) b.dy = 1;
        // The second XOR at an unchanged position removes the ball, so it has to come before the
        // move below; leaving the loop therefore leaves no ball behind.
        ball.put(b.x, b.y, kXor);
      }
      for (Ball& b : balls) b.x += b.sx * b.dx, b.y += b.sy * b.dy;
      done = KeyAvailable();
    }
  }
  SetTextJustify(kLeft, kTop);
  SetTextStyle(kBitmapFont, kHorizontal, 1);
  FlushKey();
  ClearArea(0, 0, 639, 199);
}

}  // namespace kortex
