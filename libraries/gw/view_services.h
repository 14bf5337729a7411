// What every graphic view draws through: view-local pixel rectangles (lower
// right exclusive) clipped to the parts of the view that show on the screen,
// inside the mouse-cursor bracket; the colour mapping of graphic views; the
// fonts and mouse cursors bound to view types or single views; the caret.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "framework/view.h"

namespace gw {

class TGwFont;
class TGwCursor;
class TGwImage;

// Settings of the layer.
extern TGwFont* SysFont;
extern int CaretBlinkTicks, CaretColor, ScrollBarSize, FrameBorder, FrameTitle;

// State and option bits the layer adds to every view.
inline constexpr uint16_t ofGwClipSiblings = 0x4000, ofGwPaletteRoot = 0x8000;
inline constexpr uint16_t sfGwOwnClip = 0x2000, sfGwNoCursor = 0x4000, sfGwOverlay = 0x8000;
inline constexpr uint8_t dmGwByteAlign = 0x04;

// A binding of a font or a mouse cursor to a view type (exact type) or to
// one view. The most recent registration wins. Records live as long as the
// program (static or owned by the application).
struct TGwBindRec {
  const std::type_info* type = nullptr;
  const fw::TView* view = nullptr;
  void* obj = nullptr;
  TGwBindRec* next = nullptr;
};
bool RegisterViewFont(TGwBindRec& rec);
bool RegisterViewCursor(TGwBindRec& rec);
TGwFont* GetViewFont(const fw::TView* v);
// A type made for loading (a stored form of a layer type) binds as that type.
void AliasViewType(const std::type_info& made, const std::type_info& as);
TGwCursor* GetViewCursor(const fw::TView* v);
// A disposed cursor leaves no binding behind (the records stay linked).
void ForgetCursorBindings(const TGwCursor* c);
void ClearBindingsForTests();

// Both bytes of `color` mapped through the palettes up to a palette root.
uint16_t GwGetColor(fw::TView* v, uint16_t color);

// Calls `proc` with each visible piece of r (view-local) as a screen
// rectangle, with the clip window set to it.
void DrawClipped(const fw::TRect& r, const std::function<void(const fw::TRect&)>& proc,
                 fw::TView& v);
// The view's top left on the screen.
fw::TPoint ScreenOrigin(const fw::TView& v);

void FillViewRect(const fw::TRect& r, uint8_t color, fw::TView& v);
void FillViewBox(int x, int y, int w, int h, uint8_t color, fw::TView& v);
void PutViewPixel(int x, int y, uint8_t color, fw::TView& v);
void DrawViewHLine(int x, int y, int len, uint8_t color, fw::TView& v);
void DrawViewVLine(int x, int y, int len, uint8_t color, fw::TView& v);
void DrawViewRect(const fw::TRect& r, bool filled, uint8_t color, fw::TView& v);
void DrawViewLine(int x1, int y1, int x2, int y2, uint8_t color, fw::TView& v);
void DrawViewEllipse(fw::TPoint center, int xRadius, int yRadius, bool filled, uint8_t color,
                     fw::TView& v);
using BevelContent = std::function<void(const fw::TRect&)>;
void DrawBevel(const fw::TRect& r, bool pressed, uint8_t base, const BevelContent& content,
               fw::TView& v);
void DrawViewArrow(const fw::TRect& r, uint16_t flags, uint8_t color, fw::TView& v);
void DrawViewBitmap(int x, int y, const uint8_t* bmp, uint8_t fg, uint8_t bg, fw::TView& v);
void DrawViewImage(int x, int y, TGwImage* image, fw::TView& v);
void DrawDottedFrame(const fw::TRect& screen);

void WriteViewText(const fw::TRect& r, std::string_view s, uint8_t dither, uint8_t fg, uint8_t bg,
                   fw::TView& v);
void WriteViewTextAt(int x, int y, const TGwFont* font, std::string_view s, uint8_t dither,
                     uint8_t fg, uint8_t bg, fw::TView& v);
void WriteViewCText(const fw::TRect& r, std::string_view s, uint8_t dither, uint16_t fgPair,
                    uint16_t bgPair, fw::TView& v);
void WriteViewCTextAt(int x, int y, std::string_view s, uint8_t dither, uint16_t fgPair,
                      uint16_t bgPair, fw::TView& v);

// The caret: drawn by a replaceable drawer, toggled at the blink period.
using CaretDrawer = void (*)(fw::TPoint pos, bool insert, void* context);
void SetCaretDrawer(CaretDrawer drawer, void* context);
void ToggleCaret();
void CaretTick();
void HideCaret();
// Puts the caret at a screen point (erasing it where it was) and enables it.
void PlaceCaret(fw::TPoint screen, bool insert);
bool CaretShown();
bool CaretEnabled();
fw::TPoint CaretPos();
// Erases the caret when it is drawn inside the screen rectangle.
void EraseCaretIn(const fw::TRect& screen);

void ShowWaitCursor();
void RegisterGwViews();

}  // namespace gw
