// Clipped drawing of views, colours, bindings, the caret.
#include "gw/view_services.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/group.h"
#include "framework/program.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/font.h"
#include "gw/frame.h"
#include "gw/image.h"
#include "gw/primitives.h"
#include "gw/scroll_bar.h"

namespace gw {

// Draws in view-local pixels on the screen, maps palette colours, finds bound fonts and cursors,
// and runs the caret. The view drawing routines end in DrawClipped, which cuts the request into
// visible pieces through split and calls back once for each piece with the clip window set. The
// dotted frame and the default caret drawer work straight in screen coordinates instead. Binding
// lists and the single caret record are shared state. The caret is drawn by XOR, so it must be
// erased with the same place, shape and drawer it was drawn with, and before anything paints over
// it.
TGwFont* SysFont = nullptr;
int CaretBlinkTicks = 5, CaretColor = 7, ScrollBarSize = 15, FrameBorder = 4, FrameTitle = 18;

namespace {

TGwBindRec* gFonts = nullptr;
TGwBindRec* gCursors = nullptr;

// The duplicate test compares record addresses, not contents. Linking a record twice would make
// the list circular and every later search could run forever. New records go to the head, which is
// what lets the latest registration win.
bool registerIn(TGwBindRec*& list, TGwBindRec& rec) {
  for (TGwBindRec* p = list; p; p = p->next)
    if (p == &rec) return false;
  rec.next = list;
  list = &rec;
  return true;
}

std::unordered_map<std::type_index, const std::type_info*>& aliases() {
  static std::unordered_map<std::type_index, const std::type_info*> m;
  return m;
}

// An alias is followed for one step only: the type it leads to is not looked up again.
const std::type_info& bindingType(const fw::TView& v) {
  auto& m = aliases();
  auto i = m.find(std::type_index(typeid(v)));
  return i == m.end() ? typeid(v) : *i->second;
}

// The first match in list order wins, so a newer type binding beats an older binding to the single
// view. Records with no object are skipped, which lets an older binding show through.
void* lookup(TGwBindRec* list, const fw::TView* v) {
  if (!v) return nullptr;
  const std::type_info& type = bindingType(*v);
  for (TGwBindRec* p = list; p; p = p->next) {
    if (!p->obj) continue;
    if (p->view == v || (p->type && *p->type == type)) return p->obj;
  }
  return nullptr;
}

// Walks from the view up its owners, replacing the index by the palette entry at each level.
// Entries count from 1: index 3 reads p[2], and that value is the index for the owner. An empty
// palette passes the index on unchanged. The walk ends at a palette root or at a view without
// owner, whose result is the final colour.
uint8_t mapIndex(fw::TView* v, uint8_t i) {
  for (;;) {
    if (!v) return fw::TView::errorAttr;
    const fw::TPalette& p = v->getPalette();
    if (!p.empty()) {
      if (i > p.size()) return fw::TView::errorAttr;
      // Index 0 has no palette entry; it is accepted as colour 0 only in a view without owner.
      if (i == 0) return v->owner ? fw::TView::errorAttr : 0;
      i = static_cast<uint8_t>(p[i - 1]);
    }
    if ((v->options & ofGwPaletteRoot) || !v->owner) return i;
    v = v->owner;
  }
}

// `enabled` means the caret may blink, `on` that it is on the screen at this moment. `pos` is in
// screen pixels, and `busy` is set while the drawer runs.
struct Caret {
  bool on = false, enabled = false, insert = false;
  fw::TPoint pos;
  uint32_t lastBlink = 0;
  CaretDrawer drawer = nullptr;
  void* context = nullptr;
  bool busy = false;
};

Caret& caret() {
  static Caret c;
  return c;
}

// XOR makes a second identical call restore the pixels, so one routine both draws and erases. The
// bracket is widened to multiples of 8 pixels: x = 13 with width 2 gives 8 to 16. Write mode and
// fill are put back because callers may be in the middle of their own drawing.
void defaultDrawer(fw::TPoint pos, bool insert, void*) {
  int h = SysFont ? SysFont->getHeight() : 14;
  int w = insert ? 8 : 2;
  fw::TRect cell(pos.x & ~7, pos.y, ((pos.x + w + 7) & ~7), pos.y + h);
  DrawBracket b(cell);
  uint8_t op = GrGetWriteOp();
  FillSave f = GrGetFill();
  GrSetFillStyle(1, 0, 0);
  GrSetWriteOp(opXor);
  GrBar(pos.x, pos.y, pos.x + w - 1, pos.y + h - 1, static_cast<uint8_t>(CaretColor));
  GrSetWriteOp(op);
  GrRestoreFill(f);
}

void callDrawer() {
  auto& c = caret();
  (c.drawer ? c.drawer : defaultDrawer)(c.pos, c.insert, c.context);
}

// The split of piece p (in v's coordinates) into parts not covered by the
// siblings in front of v, from sibling `from` on; each part goes up the owners.
void split(fw::TRect p, fw::TView* v, fw::TView* from,
           const std::function<void(const fw::TRect&)>& out) {
  if (p.isEmpty() || !(v->state & fw::sfVisible) || !(v->state & fw::sfExposed) ||
      (v->state & sfGwOverlay))
    return;
  fw::TGroup* g = v->owner;
  if ((v->options & ofGwClipSiblings) && g) {
    for (fw::TView* s = from ? from : g->first(); s && s != v; s = s->next) {
      if (!(s->state & fw::sfVisible) || !(s->state & fw::sfExposed) || (s->state & sfGwOverlay))
        continue;
      // Sibling bounds are in the owner's coordinates; taking off v's origin brings them into
      // those of p.
      fw::TRect o = s->getBounds();
      o.move(-v->origin.x, -v->origin.y);
      o.intersect(p);
      if (o.isEmpty()) continue;
      fw::TView* after = s->next;
      // The four parts never overlap. With p (0,0,10,10) and o (2,3,6,7) they are (0,7,10,10),
      // (0,0,10,3), (6,3,10,7) and (0,3,2,7): 84 pixels, the 100 of p less the 16 covered.
      fw::TRect parts[4] = {
          fw::TRect(p.a.x, o.b.y, p.b.x, p.b.y),  // below
          fw::TRect(p.a.x, p.a.y, p.b.x, o.a.y),  // above
          fw::TRect(o.b.x, o.a.y, p.b.x, o.b.y),  // right
          fw::TRect(p.a.x, o.a.y, o.a.x, o.b.y),  // left
      };
      // The parts are already clear of the siblings tested so far, so the search resumes behind s.
      // Passing v itself ends the sibling loop at once.
      for (auto& part : parts)
        if (!part.isEmpty()) split(part, v, after == v ? v : after, out);
      return;
    }
  }
  p.move(v->origin.x, v->origin.y);
  if (!g) {
    out(p);
    return;
  }
  // The piece is now in the owner's coordinates, and the owner is cut by its own siblings in turn.
  // Without an owner the coordinates are final and the piece was handed out above.
  p.intersect(g->getExtent());
  split(p, g, nullptr, out);
}

}  // namespace

bool RegisterViewFont(TGwBindRec& rec) { return registerIn(gFonts, rec); }
bool RegisterViewCursor(TGwBindRec& rec) { return registerIn(gCursors, rec); }

// The result can still be null while SysFont is unset, so callers test it.
TGwFont* GetViewFont(const fw::TView* v) {
  auto* f = static_cast<TGwFont*>(lookup(gFonts, v));
  return f ? f : SysFont;
}

// The first alias given for a type stays; emplace ignores a later one.
void AliasViewType(const std::type_info& made, const std::type_info& as) {
  aliases().emplace(std::type_index(made), &as);
}

TGwCursor* GetViewCursor(const fw::TView* v) {
  auto* c = static_cast<TGwCursor*>(lookup(gCursors, v));
  return c ? c : DefaultCursor;
}

// With the object cleared, lookup passes over the record, so views fall back to an older binding
// or to DefaultCursor.
void ForgetCursorBindings(const TGwCursor* c) {
  for (TGwBindRec* p = gCursors; p; p = p->next) {
    if (p->obj == c) {
      p->obj = nullptr;
      p->type = nullptr;
      p->view = nullptr;
    }
  }
}

// Drops only the list heads; the type aliases stay.
void ClearBindingsForTests() {
  gFonts = nullptr;
  gCursors = nullptr;
}

uint16_t GwGetColor(fw::TView* v, uint16_t color) {
  uint8_t lo = mapIndex(v, static_cast<uint8_t>(color & 0xFF));
  uint8_t hi = mapIndex(v, static_cast<uint8_t>(color >> 8));
  return static_cast<uint16_t>(hi << 8 | lo);
}

fw::TPoint ScreenOrigin(const fw::TView& v) { return v.makeGlobal({0, 0}); }

void DrawClipped(const fw::TRect& r, const std::function<void(const fw::TRect&)>& proc,
                 fw::TView& v) {
  fw::TPoint org = ScreenOrigin(v);
  fw::TRect limit(0, 0, GrGetMaxX() + 1, GrGetMaxY() + 1);
  // Brings the screen into view coordinates: a 640 by 480 screen and a view at (100,50) give
  // (-100,-50,540,430).
  limit.move(-org.x, -org.y);
  limit.intersect((v.state & fw::sfModal) ? v.getExtent() : v.getClipRect());
  limit.intersect(r);
  if (limit.isEmpty() || !(v.state & fw::sfExposed) || GrGetMode() == 0) return;
  // split gives nothing for an overlay view, so the bit is taken off v while its own pieces are
  // worked out. Collecting them first means proc runs with the state restored.
  uint16_t save = v.state & sfGwOverlay;
  v.state &= static_cast<uint16_t>(~sfGwOverlay);
  std::vector<fw::TRect> pieces;
  split(limit, &v, nullptr, [&](const fw::TRect& p) { pieces.push_back(p); });
  v.state |= save;
  for (const auto& p : pieces) {
    BeginDraw(p);
    // The caret goes before the clip narrows; under the piece's clip an XOR could erase only part
    // of it.
    EraseCaretIn(p);
    SetScreenClip(p);
    proc(p);
    FullScreenClip();
    EndDraw();
  }
}

void FillViewRect(const fw::TRect& r, uint8_t color, fw::TView& v) {
  fw::TPoint a = ScreenOrigin(v) + r.a;
  DrawClipped(
      r,
      [&](const fw::TRect& p) {
        // The pattern is anchored to the corner of the whole rectangle, not of the piece, so it
        // runs on unbroken across pieces.
        GrSetPatternOrigin(a.x, a.y);
        GrSetColor(color);
        GrFillRect(p.a.x, p.a.y, p.b.x - 1, p.b.y - 1);
      },
      v);
}

void FillViewBox(int x, int y, int w, int h, uint8_t color, fw::TView& v) {
  FillViewRect(fw::TRect(x, y, x + w, y + h), color, v);
}

namespace {

// A solid area whatever the fill style.
void solid(const fw::TRect& r, uint8_t color, fw::TView& v) {
  FillSave f = GrGetFill();
  GrSetFillStyle(1, 0, 0);
  FillViewRect(r, color, v);
  GrRestoreFill(f);
}

}  // namespace

void PutViewPixel(int x, int y, uint8_t color, fw::TView& v) {
  solid(fw::TRect(x, y, x + 1, y + 1), color, v);
}

// A negative length covers the pixels left of x in the row above y: x = 10, y = 4, len = -5 fills
// columns 5 to 9 of row 3.
void DrawViewHLine(int x, int y, int len, uint8_t color, fw::TView& v) {
  if (len >= 0)
    solid(fw::TRect(x, y, x + len, y + 1), color, v);
  else
    solid(fw::TRect(x + len, y - 1, x, y), color, v);
}

void DrawViewVLine(int x, int y, int len, uint8_t color, fw::TView& v) {
  if (len >= 0)
    solid(fw::TRect(x, y, x + 1, y + len), color, v);
  else
    solid(fw::TRect(x - 1, y + len, x, y), color, v);
}

void DrawViewRect(const fw::TRect& r, bool filled, uint8_t color, fw::TView& v) {
  if (filled) {
    FillViewRect(r, color, v);
    return;
  }
  // The side lines leave out the corner rows, so no pixel is painted twice, which would cancel out
  // under XOR.
  int w = r.b.x - r.a.x, h = r.b.y - r.a.y;
  if (w <= 0 || h <= 0) return;
  DrawViewHLine(r.a.x, r.a.y, w, color, v);
  if (h > 1) DrawViewHLine(r.a.x, r.b.y - 1, w, color, v);
  if (h > 2) {
    DrawViewVLine(r.a.x, r.a.y + 1, h - 2, color, v);
    if (w > 1) DrawViewVLine(r.b.x - 1, r.a.y + 1, h - 2, color, v);
  }
}

// The box is one larger than the end points because rectangles exclude their lower right. The
// whole line is drawn for each piece and the clip cuts it, so the pieces join exactly.
void DrawViewLine(int x1, int y1, int x2, int y2, uint8_t color, fw::TView& v) {
  fw::TPoint o = ScreenOrigin(v);
  fw::TRect box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
  DrawClipped(
      box, [&](const fw::TRect&) { GrLine(o.x + x1, o.y + y1, o.x + x2, o.y + y2, color); }, v);
}

void DrawViewEllipse(fw::TPoint c, int xr, int yr, bool filled, uint8_t color, fw::TView& v) {
  fw::TPoint o = ScreenOrigin(v);
  fw::TRect box(c.x - xr, c.y - yr, c.x + xr + 1, c.y + yr + 1);
  DrawClipped(
      box,
      [&](const fw::TRect&) {
        if (filled)
          GrFillEllipse(o.x + c.x, o.y + c.y, xr, yr, color);
        else
          GrEllipse(o.x + c.x, o.y + c.y, xr, yr, color);
      },
      v);
}

// Palette entries base to base + 3 are face, dark, light and edge. For r (0,0,20,10) the bevel
// lies in (1,1,19,9) and the contents get (2,2,18,8), or (3,3,19,9) when pressed.
void DrawBevel(const fw::TRect& r, bool pressed, uint8_t base, const BevelContent& content,
               fw::TView& v) {
  auto col = [&](int k) { return static_cast<uint8_t>(v.getColor(base + k) & 0xFF); };
  uint8_t face = col(0), dark = col(1), light = col(2), edge = col(3);
  DrawViewRect(r, false, edge, v);
  fw::TRect in = r;
  in.grow(-1, -1);
  if (in.isEmpty()) return;
  int w = in.b.x - in.a.x, h = in.b.y - in.a.y;
  fw::TRect inner = in;
  inner.grow(-1, -1);
  if (!pressed) {
    DrawViewVLine(in.a.x, in.a.y, h, light, v);
    DrawViewHLine(in.a.x, in.a.y, w, light, v);
    DrawViewVLine(in.b.x - 1, in.a.y + 1, h - 1, dark, v);
    DrawViewHLine(in.a.x + 1, in.b.y - 1, w - 1, dark, v);
  } else {
    DrawViewVLine(in.a.x, in.a.y, h, dark, v);
    DrawViewHLine(in.a.x, in.a.y, w, dark, v);
    // The contents shift by (1, 1); the uncovered row and column take the face.
    uint8_t fill = content ? dark : face;
    DrawViewHLine(in.a.x + 1, in.a.y + 1, w - 1, fill, v);
    DrawViewVLine(in.a.x + 1, in.a.y + 1, h - 1, fill, v);
    inner.move(1, 1);
  }
  if (inner.isEmpty()) return;
  if (content)
    content(inner);
  else
    FillViewRect(inner, face, v);
}

// Flag 1 puts the tip at the top or left, 2 makes the arrow vertical, 4 draws only its outline.
// Lines are laid from the tip on, two pixels wider each time until the width is used up, then the
// stem follows. With across 9 and along 8 the widths are 1, 3, 5, 7, 9, 3, 3, 3.
void DrawViewArrow(const fw::TRect& r, uint16_t flags, uint8_t color, fw::TView& v) {
  bool vertical = flags & 2, first = flags & 1, outline = flags & 4;
  int across = vertical ? r.b.x - r.a.x : r.b.y - r.a.y;
  int along = vertical ? r.b.y - r.a.y : r.b.x - r.a.x;
  if (across <= 0 || along <= 0) return;
  if (!(across & 1)) --across;  // an odd width puts the tip in the middle
  int mid = across / 2;
  int half = 0;
  bool head = true;
  int stemHalf = -1;
  for (int k = 0; k < along; ++k) {
    int step = first ? k : along - 1 - k;
    if (head && half > mid) {
      head = false;
      int width = 2 * mid + 1;
      stemHalf = width < 8 ? 0 : mid - 3;
    }
    int hw = head ? half : stemHalf;
    int lo = mid - hw, hi = mid + hw;
    bool last = k == along - 1;
    auto line = [&](int a, int b) {
      if (vertical)
        DrawViewHLine(r.a.x + a, r.a.y + step, b - a + 1, color, v);
      else
        DrawViewVLine(r.a.x + step, r.a.y + a, b - a + 1, color, v);
    };
    if (!outline || last) {
      line(lo, hi);
    } else {
      line(lo, lo);
      if (hi != lo) line(hi, hi);
    }
    if (head) ++half;
  }
}

void DrawViewBitmap(int x, int y, const uint8_t* bmp, uint8_t fg, uint8_t bg, fw::TView& v) {
  if (!bmp) return;
  // Width and height are stored low byte first: bytes 16 and 1 give 272.
  int w = bmp[0] | bmp[1] << 8, h = bmp[2] | bmp[3] << 8;
  fw::TPoint o = ScreenOrigin(v);
  DrawClipped(
      fw::TRect(x, y, x + w, y + h),
      [&](const fw::TRect&) {
        // Equal colours select drawing without a background; the text routines follow the same
        // rule.
        if (fg == bg)
          GrDrawBitmap(o.x + x, o.y + y, bmp, fg);
        else
          GrDrawBitmapOpaque(o.x + x, o.y + y, bmp, fg, bg);
      },
      v);
}

void DrawViewImage(int x, int y, TGwImage* image, fw::TView& v) {
  if (!image) return;
  fw::TPoint o = ScreenOrigin(v);
  DrawClipped(
      fw::TRect(x, y, x + image->size.x, y + image->size.y),
      [&](const fw::TRect&) { DrawImage(o.x + x, o.y + y, *image); }, v);
}

// A second call with the same rectangle removes the frame, since the dots are XORed. Corners
// belong to the horizontal loop only; a dot hit twice would vanish.
void DrawDottedFrame(const fw::TRect& s) {
  int w = s.b.x - s.a.x, h = s.b.y - s.a.y;
  if (w <= 0 || h <= 0) return;
  DrawBracket b(s);
  uint8_t op = GrGetWriteOp();
  GrSetWriteOp(opXor);
  auto dot = [](int x, int y) { GrPutPixel(x, y, 7); };
  for (int x = s.a.x; x < s.b.x; ++x) {
    if (((x - s.a.x) & 1) == 0) dot(x, s.a.y);
    if (h > 1 && ((x - s.a.x) & 1) == 1) dot(x, s.b.y - 1);
  }
  for (int y = s.a.y + 1; y < s.b.y - 1; ++y) {
    if (((y - s.a.y) & 1) == 0) {
      dot(s.a.x, y);
    } else if (w > 1) {
      dot(s.b.x - 1, y);
    }
  }
  GrSetWriteOp(op);
}

void WriteViewTextAt(int x, int y, const TGwFont* font, std::string_view s, uint8_t dither,
                     uint8_t fg, uint8_t bg, fw::TView& v) {
  if (!font || s.empty()) return;
  fw::TPoint o = ScreenOrigin(v);
  fw::TRect box(x, y, x + StrWidth(s, font), y + font->getHeight());
  DrawClipped(
      box,
      [&](const fw::TRect&) {
        if (fg == bg)
          font->outText(o.x + x, o.y + y, s, dither, fg);
        else
          font->outTextBk(o.x + x, o.y + y, s, dither, fg, bg);
      },
      v);
}

void WriteViewText(const fw::TRect& r, std::string_view s, uint8_t dither, uint8_t fg, uint8_t bg,
                   fw::TView& v) {
  const TGwFont* font = GetViewFont(&v);
  if (!font || s.empty()) return;
  fw::TPoint o = ScreenOrigin(v);
  DrawClipped(
      r,
      [&](const fw::TRect&) {
        if (fg == bg)
          font->outText(o.x + r.a.x, o.y + r.a.y, s, dither, fg);
        else
          font->outTextBk(o.x + r.a.x, o.y + r.a.y, s, dither, fg, bg);
      },
      v);
}

// Each tilde switches between the low bytes (normal) and the high bytes (hot) of the colour pairs.
// "~F~ile" gives an empty piece, which is skipped, then "F" hot and "ile" normal.
void WriteViewCText(const fw::TRect& r, std::string_view s, uint8_t dither, uint16_t fgPair,
                    uint16_t bgPair, fw::TView& v) {
  const TGwFont* font = GetViewFont(&v);
  if (!font) return;
  int x = r.a.x;
  bool hot = false;
  size_t start = 0;
  for (;;) {
    size_t t = s.find('~', start);
    std::string_view piece = s.substr(start, t == std::string_view::npos ? t : t - start);
    uint8_t fg = static_cast<uint8_t>(hot ? fgPair >> 8 : fgPair);
    uint8_t bg = static_cast<uint8_t>(hot ? bgPair >> 8 : bgPair);
    if (!piece.empty()) {
      fw::TRect pr(x, r.a.y, r.b.x, r.b.y);
      if (!pr.isEmpty()) WriteViewText(pr, piece, dither, fg, bg, v);
      x += StrWidth(piece, font);
    }
    if (t == std::string_view::npos) return;
    hot = !hot;
    start = t + 1;
  }
}

void WriteViewCTextAt(int x, int y, std::string_view s, uint8_t dither, uint16_t fgPair,
                      uint16_t bgPair, fw::TView& v) {
  const TGwFont* font = GetViewFont(&v);
  if (!font) return;
  fw::TRect r(x, y, x + CStrWidth(s, font), y + font->getHeight());
  WriteViewCText(r, s, dither, fgPair, bgPair, v);
}

void SetCaretDrawer(CaretDrawer drawer, void* context) {
  auto& c = caret();
  // The old drawer must take its own caret off before it is replaced.
  if (c.on) ToggleCaret();
  c.drawer = drawer;
  c.context = context;
  if (c.enabled) ToggleCaret();
}

void ToggleCaret() {
  auto& c = caret();
  if (!c.enabled && !c.on) return;
  // Stops a nested toggle when the drawer itself leads back here.
  if (c.busy) return;
  c.busy = true;
  c.lastBlink = ReadBiosTicks();
  EnterCritical();
  callDrawer();
  LeaveCritical();
  c.on = !c.on;
  c.busy = false;
}

void CaretTick() {
  auto& c = caret();
  if (!c.enabled) return;
  // Both counts are 32-bit: the difference never wraps within a run.
  uint32_t now = ReadBiosTicks();
  // The count can fall below lastBlink, as the BIOS tick count restarts at midnight; the absolute
  // difference then still triggers a blink.
  uint32_t d = now >= c.lastBlink ? now - c.lastBlink : c.lastBlink - now;
  if (d >= static_cast<uint32_t>(CaretBlinkTicks)) ToggleCaret();
}

void HideCaret() {
  auto& c = caret();
  if (c.on) ToggleCaret();
  c.enabled = false;
}

void PlaceCaret(fw::TPoint screen, bool insert) {
  auto& c = caret();
  // Erasing must come before pos and insert change. The new caret is not drawn here but by a later
  // CaretTick.
  if (c.on && (!(c.pos == screen) || c.insert != insert)) ToggleCaret();
  c.pos = screen;
  c.insert = insert;
  c.enabled = true;
}

bool CaretShown() { return caret().on; }
bool CaretEnabled() { return caret().enabled; }
fw::TPoint CaretPos() { return caret().pos; }

// Tests 8 columns whatever the caret shape. The caret stays enabled, so the blink brings it back.
void EraseCaretIn(const fw::TRect& s) {
  auto& c = caret();
  if (!c.on || c.busy) return;
  int h = SysFont ? SysFont->getHeight() : 14;
  fw::TRect cr(c.pos.x, c.pos.y, c.pos.x + 8, c.pos.y + h);
  cr.intersect(s);
  if (!cr.isEmpty()) ToggleCaret();
}

void ShowWaitCursor() {
  if (!fw::TProgram::application) return;
  fw::TEvent e;
  e.what = fw::evCommand;
  e.message.command = cmRestoreCursor;
  // The current cursor is read before WaitCursor replaces it and travels in the queued event, so
  // the handler knows what to restore.
  e.message.infoPtr = GetMouseCursor();
  fw::TProgram::application->putEvent(e);
  SetMouseCursor(WaitCursor);
}

void RegisterGwViews() {
  RegisterType(TGwImage::kStreamId, &TGwImage::load);
  RegisterType(TGwCursor::kStreamId, &TGwCursor::load);
  RegisterType(TGwFrame::kStreamId, &TGwFrame::load);
  RegisterType(TGwScrollBar::kStreamId, &TGwScrollBar::load);
  RegisterGwViewRecords();
}

}  // namespace gw
