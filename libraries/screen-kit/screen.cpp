// Screen primitives of the kit.
#include "screen-kit/screen.h"

#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/profile.h"

namespace kit {
using namespace pc::literals;

namespace {
uint16_t g_saved_shape = 0x0607;
pc::Key g_last_key{' ', 0};

void Tone(int hz, int ms) {
  Sound(hz);
  Delay(ms);
  NoSound();
}
}  // namespace

void SetColors(int foreground, int background) {
  TextColor(foreground);
  TextBackground(background);
}

void ClickTone() { Tone(1046, 100); }
void ErrorTone() { Tone(220, 200); }

void ShowCursor(bool visible) {
  auto &page = pc::machine().text;
  if (!visible) {
    // A second hide in a row would save the switched-off shape here, and the next show would bring
    // back an invisible cursor.
    g_saved_shape = static_cast<uint16_t>(page.cursor_start() << 8 | page.cursor_end());
    page.set_cursor_shape(0x20, page.cursor_end());
  } else {
    page.set_cursor_shape(static_cast<uint8_t>(g_saved_shape >> 8),
                          static_cast<uint8_t>(g_saved_shape & 0xFF));
  }
}

void DrawBox(int x1, int y1, int x2, int y2) {
  GotoXY(x1, y1);
  WriteChar(218);
  // Stops one short of x2 so that the corner lands on it: from 10 to 70 the line fills columns 11
  // to 69.
  for (int x = x1 + 1; x <= x2 - 1; ++x) WriteChar(196);
  WriteChar(191);
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    GotoXY(x1, y);
    WriteChar(179);
    GotoXY(x2, y);
    WriteChar(179);
  }
  GotoXY(x1, y2);
  WriteChar(192);
  for (int x = x1 + 1; x <= x2 - 1; ++x) WriteChar(196);
  WriteChar(217);
}

void ShowTitle() {
  ClrScr();
  ShowCursor(false);
  DrawBox(10, 5, 70, 18);
  for (const auto &line : profile().title) {
    GotoXY(line.x, line.y);
    Write(line.text);
  }
  SetLastKey(ReadKey());
  ShowCursor(true);
  ClrScr();
}

void WaitAnyKey() {
  ShowCursor(false);
  GotoXY(19, 24);
  Write("Для продолжения нажмите любую клавишу..."_cp);
  SetLastKey(ReadKey());
  ShowCursor(true);
}

pc::Key LastKey() { return g_last_key; }
void SetLastKey(pc::Key k) { g_last_key = k; }

void ResetScreenState() {
  // The same values as the initialisers above, so a program started later in the same process
  // inherits nothing from the one before.
  g_saved_shape = 0x0607;
  g_last_key = pc::Key{' ', 0};
}

}  // namespace kit
