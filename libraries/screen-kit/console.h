// The console the kit draws and reads through: the run time's Pascal console
// (output window, cursor, current attribute, writes with wrap and scroll),
// read here by whole keys. The kit programs write their own screens through
// these calls or through Console(), so that the kit and the program share one
// window and one current attribute. Coordinates are 1-based and relative to
// the output window.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/keys.h"
#include "rtl/pascal_console.h"

namespace kit {

// The program's one Pascal console.
rtl::PascalConsole &Console();

// Back to the start-up state: whole screen as the window, attribute 0x07.
void ResetConsole();

void Window(int x1, int y1, int x2, int y2);
void GotoXY(int x, int y);  // ignored outside the window
int WhereX();
int WhereY();
void ClrScr();  // the window in the current attribute; cursor home
void ClrEol();  // cursor to the window's right edge

uint8_t TextAttr();
void SetTextAttr(uint8_t attr);
void TextColor(int color);       // above 15: low four bits plus blink
void TextBackground(int color);  // low three bits

// Writes code page 866 text; BEL, BS, LF and CR act, every other code is
// drawn. Wraps at the window's right edge and scrolls the window at its end.
void Write(std::string_view text);
void WriteChar(uint8_t ch);
void WriteLn(std::string_view text = {});

// Blocks for one whole key (character and scan code together).
pc::Key ReadKey();

void Sound(int hz);
void NoSound();
void Delay(int ms);

// Extended keys come as character 0 with their scan code.
inline bool IsExtended(const pc::Key &k) { return k.ch == 0; }
inline bool IsExtended(const pc::Key &k, uint8_t scan) { return k.ch == 0 && k.scan == scan; }

}  // namespace kit
