// Storing and loading dialogs with their controls; labels find their linked
// control by its place among the dialog's stored subviews.
#include "gw/dialog_stream.h"

#include <memory>
#include <vector>

#include "framework/frame.h"
#include "framework/group.h"
#include "framework/window.h"
#include "gw/dialog.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/input_line.h"
#include "gw/view_services.h"

namespace gw {

namespace {

// The state bits a stored view keeps; the others belong to a running view.
constexpr uint16_t kStoredState = static_cast<uint16_t>(~(
    fw::sfActive | fw::sfSelected | fw::sfFocused | fw::sfDragging | fw::sfModal | fw::sfExposed));

// View fields read before the object is made, copied onto it afterwards.
struct ViewFields {
  fw::TPoint origin, size, cursor;
  decltype(fw::TView::growMode) growMode = 0;
  decltype(fw::TView::dragMode) dragMode = 0;
  decltype(fw::TView::helpCtx) helpCtx = 0;
  uint16_t state = 0, options = 0, eventMask = 0;

  fw::TRect bounds() const {
    return fw::TRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
  }
  void applyTo(fw::TView& to) const {
    to.origin = origin;
    to.size = size;
    to.cursor = cursor;
    to.growMode = growMode;
    to.dragMode = dragMode;
    to.helpCtx = helpCtx;
    to.state = static_cast<uint16_t>((to.state & ~kStoredState) | (state & kStoredState));
    to.options = options;
    to.eventMask = eventMask;
  }
};

// Stored views lie on a screen: anything larger is a damaged record.
constexpr int kMaxExtent = 1024;

bool onScreen(const fw::TView& v) {
  auto within = [](fw::TPoint p, int lo) {
    return p.x >= lo && p.y >= lo && p.x <= kMaxExtent && p.y <= kMaxExtent;
  };
  return within(v.size, 0) && within(v.origin, -kMaxExtent);
}

ViewFields readView(TStream& s) {
  fw::TView v{fw::TRect(0, 0, 0, 0)};
  LoadViewFields(s, v);
  if (!onScreen(v)) s.fail();
  ViewFields f;
  f.origin = v.origin;
  f.size = v.size;
  f.cursor = v.cursor;
  f.growMode = v.growMode;
  f.dragMode = v.dragMode;
  f.helpCtx = v.helpCtx;
  f.state = v.state;
  f.options = v.options;
  f.eventMask = v.eventMask;
  return f;
}

// A control made from its record: the layer's type with a stored form.
template <typename Base>
class Stored : public Base, public TStreamable {
 public:
  using Base::Base;
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// The labels of the dialog being loaded, with the index of their link.
std::vector<std::vector<std::pair<fw::TLabel*, int>>>& pendingLinks() {
  static std::vector<std::vector<std::pair<fw::TLabel*, int>>> stack;
  return stack;
}

// The subviews a dialog stores: all but its frame, in insertion order.
std::vector<const fw::TView*> storedSubviews(const fw::TGroup& g, const fw::TView* frame) {
  std::vector<const fw::TView*> out;
  g.forEachInserted([&](fw::TView* v) {
    if (v != frame) out.push_back(v);
  });
  return out;
}

int indexIn(const std::vector<const fw::TView*>& views, const fw::TView* v) {
  for (size_t i = 0; i < views.size(); ++i)
    if (views[i] == v) return static_cast<int>(i) + 1;
  return 0;
}

// A label as stored, sized already (not measured again).
class LoadedLabel : public TGwLabel, public TStreamable {
 public:
  LoadedLabel(const fw::TRect& bounds, std::string_view text) : TGwLabel(bounds, text, nullptr) {}
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// Fonts that stored input lines bring with them; the lines do not own them.
std::vector<std::unique_ptr<TStreamable>>& inputLineFonts() {
  static std::vector<std::unique_ptr<TStreamable>> fonts;
  return fonts;
}

void storeDialog(TStream& s, const TGwDialog& d) {
  StoreViewFields(s, d);
  s.writeByte(d.flags);
  for (int w : {d.zoomRect.a.x, d.zoomRect.a.y, d.zoomRect.b.x, d.zoomRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeWord(static_cast<uint16_t>(d.number));
  s.writeWord(static_cast<uint16_t>(d.palette));
  s.writeStr(d.title);
  const auto subs = storedSubviews(d, d.frame);
  s.writeWord(static_cast<uint16_t>(subs.size()));
  for (const fw::TView* v : subs) PutView(s, v);
  s.writeWord(static_cast<uint16_t>(indexIn(subs, d.current)));
}

TStreamable* loadDialog(TStream& s) {
  ViewFields f = readView(s);
  uint8_t flags = s.readByte();
  int16_t z[4];
  for (auto& w : z) w = static_cast<int16_t>(s.readWord());
  auto number = static_cast<int16_t>(s.readWord());
  auto palette = static_cast<int16_t>(s.readWord());
  std::string title = s.readStr();
  uint16_t count = s.readWord();
  if (!s.ok()) return nullptr;
  auto* d = new Stored<TGwDialog>(f.bounds(), title);
  f.applyTo(*d);
  d->flags = flags;
  d->zoomRect = fw::TRect(z[0], z[1], z[2], z[3]);
  d->number = number;
  d->palette = palette;
  pendingLinks().emplace_back();
  std::vector<fw::TView*> subs;
  for (uint16_t i = 0; i < count && s.ok(); ++i) {
    TStreamable* p = s.get();
    auto* v = dynamic_cast<fw::TView*>(p);
    if (!v || !onScreen(*v)) {
      delete p;
      s.fail();
      break;
    }
    d->insert(v);
    subs.push_back(v);
  }
  uint16_t current = s.readWord();
  auto links = std::move(pendingLinks().back());
  pendingLinks().pop_back();
  if (!s.ok()) {
    fw::destroy(d);
    return nullptr;
  }
  for (auto [label, index] : links)
    label->link = index >= 1 && index <= static_cast<int>(subs.size()) ? subs[index - 1] : nullptr;
  if (current >= 1 && current <= subs.size())
    d->setCurrent(subs[current - 1], fw::TGroup::normalSelect);
  return d;
}

void storeButton(TStream& s, const TGwButton& b) {
  StoreViewFields(s, b);
  s.writeStr(b.title);
  s.writeWord(b.command);
  s.writeByte(b.flags);
  s.writeByte(b.amDefault ? 1 : 0);
}

TStreamable* loadButton(TStream& s) {
  ViewFields f = readView(s);
  std::string title = s.readStr();
  uint16_t command = s.readWord();
  uint8_t flags = s.readByte();
  bool amDefault = s.readByte() != 0;
  if (!s.ok()) return nullptr;
  auto* b = new Stored<TGwButton>(f.bounds(), title, command, flags);
  f.applyTo(*b);
  b->amDefault = amDefault;
  return b;
}

TStreamable* loadStaticText(TStream& s) {
  ViewFields f = readView(s);
  std::string text = s.readStr();
  if (!s.ok()) return nullptr;
  auto* t = new Stored<TGwStaticText>(f.bounds(), text);
  f.applyTo(*t);
  return t;
}

void storeLabel(TStream& s, const TGwLabel& l, int linkIndex) {
  StoreViewFields(s, l);
  s.writeStr(l.text);
  s.writeWord(static_cast<uint16_t>(linkIndex));
  s.writeByte(l.light ? 1 : 0);
}

TStreamable* loadLabel(TStream& s) {
  ViewFields f = readView(s);
  std::string text = s.readStr();
  uint16_t link = s.readWord();
  bool light = s.readByte() != 0;
  if (!s.ok()) return nullptr;
  auto* l = new LoadedLabel(f.bounds(), text);
  f.applyTo(*l);
  l->light = light;
  if (!pendingLinks().empty() && link) pendingLinks().back().emplace_back(l, link);
  return l;
}

void storeInputLine(TStream& s, const TGwInputLine& l) {
  StoreViewFields(s, l);
  for (int w : {l.maxLen, l.curPos, l.firstPos, l.selStart, l.selEnd})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeStr(l.data);
  const auto* stored = dynamic_cast<const TStreamable*>(l.font);
  const bool own = stored && l.font != SysFont;
  s.writeLong(own ? 1 : 0);
  for (int w : {l.textRect.a.x, l.textRect.a.y, l.textRect.b.x, l.textRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeByte(l.flags);
  if (own) s.put(stored);
}

TStreamable* loadInputLine(TStream& s) {
  ViewFields f = readView(s);
  int w[5];
  for (int& x : w) x = s.readWord();
  std::string text = s.readStr();
  uint32_t fontRef = s.readLong();
  s.skip(8);  // the text rectangle follows from the font
  uint8_t flags = s.readByte();
  TGwFont* font = nullptr;
  if (fontRef && s.ok()) {
    TStreamable* p = s.get();
    font = dynamic_cast<TGwFont*>(p);
    if (!font) {
      delete p;
      s.fail();
    } else {
      inputLineFonts().emplace_back(p);
    }
  }
  if (!s.ok() || w[0] < 1) {
    s.fail();
    return nullptr;
  }
  auto* l = new Stored<TGwInputLine>(f.bounds(), w[0], font, flags);
  f.applyTo(*l);
  l->data = text.substr(0, static_cast<size_t>(w[0]));
  const int len = static_cast<int>(l->data.size());
  auto clamp = [len](int v) { return v < 0 ? 0 : v > len ? len : v; };
  l->curPos = clamp(w[1]);
  l->firstPos = clamp(w[2]);
  l->selStart = clamp(w[3]);
  l->selEnd = clamp(w[4]);
  l->setupTextRect();
  return l;
}

}  // namespace

void PutView(TStream& s, const fw::TView* v) {
  if (!v) {
    s.writeWord(0);
    return;
  }
  TStoredView sv(*v);
  if (sv.streamId() == 0) {
    s.writeWord(0);
    return;
  }
  s.writeWord(sv.streamId());
  sv.store(s);
}

uint16_t TStoredView::streamId() const {
  if (dynamic_cast<const TGwDialog*>(&v_)) return 1010;
  if (dynamic_cast<const TGwInputLine*>(&v_)) return 1011;
  if (dynamic_cast<const TGwButton*>(&v_)) return 1012;
  if (dynamic_cast<const TGwLabel*>(&v_)) return 1018;
  if (dynamic_cast<const TGwStaticText*>(&v_)) return 1017;
  if (auto* st = dynamic_cast<const TStreamable*>(&v_)) return st->streamId();
  return 0;
}

void TStoredView::store(TStream& s) const {
  if (auto* d = dynamic_cast<const TGwDialog*>(&v_)) {
    storeDialog(s, *d);
  } else if (auto* l = dynamic_cast<const TGwInputLine*>(&v_)) {
    storeInputLine(s, *l);
  } else if (auto* b = dynamic_cast<const TGwButton*>(&v_)) {
    storeButton(s, *b);
  } else if (auto* lb = dynamic_cast<const TGwLabel*>(&v_)) {
    int link = 0;
    if (v_.owner) {
      auto* w = dynamic_cast<const fw::TWindow*>(v_.owner);
      link = indexIn(storedSubviews(*v_.owner, w ? w->frame : nullptr), lb->link);
    }
    storeLabel(s, *lb, link);
  } else if (auto* t = dynamic_cast<const TGwStaticText*>(&v_)) {
    StoreViewFields(s, *t);
    s.writeStr(t->text);
  } else if (auto* st = dynamic_cast<const TStreamable*>(&v_)) {
    st->store(s);
  }
}

void RegisterGwDialogRecords() {
  RegisterType(1010, &loadDialog);
  RegisterType(1011, &loadInputLine);
  RegisterType(1012, &loadButton);
  RegisterType(1017, &loadStaticText);
  RegisterType(1018, &loadLabel);
}

}  // namespace gw
