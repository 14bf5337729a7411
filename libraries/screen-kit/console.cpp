// The kit's console: the program's Pascal console, with whole-key reads.
#include "screen-kit/console.h"

#include <memory>

namespace kit {
namespace {
// Passes each call on to one Pascal console object, so the kit and its program share a single
// window, cursor and attribute. Console() builds that object on first use, and ResetConsole() puts
// a fresh one in its place.
std::unique_ptr<rtl::PascalConsole> g_console;
}

rtl::PascalConsole &Console() {
  if (!g_console) g_console = std::make_unique<rtl::PascalConsole>();
  return *g_console;
}

// The assignment destroys the former console, so a reference kept from an earlier Console() call
// dangles afterwards. Fetch it again through Console() after a reset.
void ResetConsole() { g_console = std::make_unique<rtl::PascalConsole>(); }

void Window(int x1, int y1, int x2, int y2) { Console().Window(x1, y1, x2, y2); }
void GotoXY(int x, int y) { Console().GotoXY(x, y); }
int WhereX() { return Console().WhereX(); }
int WhereY() { return Console().WhereY(); }
void ClrScr() { Console().ClrScr(); }
void ClrEol() { Console().ClrEol(); }

uint8_t TextAttr() { return Console().TextAttr(); }
void SetTextAttr(uint8_t attr) { Console().SetTextAttr(attr); }
void TextColor(int color) { Console().TextColor(color); }
void TextBackground(int color) { Console().TextBackground(color); }

void WriteChar(uint8_t ch) { Console().window().put(ch); }
void Write(std::string_view text) { Console().Write(text); }
void WriteLn(std::string_view text) {
  Console().Write(text);
  Console().WriteLn();
}

pc::Key ReadKey() { return Console().keys().read_key(); }

void Sound(int hz) { Console().Sound(hz); }
void NoSound() { Console().NoSound(); }
void Delay(int ms) { Console().Delay(ms); }

}  // namespace kit
