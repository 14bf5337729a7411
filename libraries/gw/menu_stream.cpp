// Storing and loading the menu bar, the menu boxes and the status line.
#include "gw/menu_stream.h"

#include <memory>
#include <utility>
#include <vector>

#include "gw/dialog_stream.h"
#include "gw/menus.h"
#include "gw/status_line.h"

namespace gw {

namespace {

// Writes menus and status lines to a stream and rebuilds them as views. Each record is the common
// view fields followed by a menu tree or the status definitions, and the loaders must read in
// exactly the order the store functions write. Bad counts or tags mark the stream as failed, which
// ends the loops, and the top-level loaders check this before creating a view. The type ids link
// the two directions: MenuStreamId gives them and RegisterGwMenus binds them to the loaders.
constexpr int kMaxDepth = 8;

// A kind byte after the fixed fields tells what follows: 1 a nested menu in this same format, 0
// the parameter text. The param of an item with a submenu is not stored.
void storeMenu(TStream& s, const fw::TMenu& m) {
  s.writeWord(static_cast<uint16_t>(m.items.size()));
  for (const fw::TMenuItem& i : m.items) {
    s.writeStr(i.name);
    s.writeWord(i.command);
    s.writeWord(i.keyCode);
    s.writeWord(i.helpCtx);
    if (i.subMenu) {
      s.writeByte(1);
      storeMenu(s, *i.subMenu);
    } else {
      s.writeByte(0);
      s.writeStr(i.param);
    }
  }
}

// The outermost menu has depth 0, so submenus load down to depth kMaxDepth and one level more
// fails the stream. After a failure the menu returned may be incomplete; the caller must test
// s.ok().
fw::TMenu loadMenu(TStream& s, int depth) {
  fw::TMenu m;
  const uint16_t count = s.readWord();
  // An item takes at least eight bytes.
  if (depth > kMaxDepth || count > s.remaining() / 8) s.fail();
  for (uint16_t n = 0; n < count && s.ok(); ++n) {
    fw::TMenuItem i;
    i.name = s.readStr();
    i.command = s.readWord();
    i.keyCode = s.readWord();
    i.helpCtx = s.readWord();
    const uint8_t kind = s.readByte();
    if (kind == 1)
      i.subMenu = std::make_shared<fw::TMenu>(loadMenu(s, depth + 1));
    else if (kind == 0)
      i.param = s.readStr();
    else
      s.fail();
    m.items.push_back(std::move(i));
  }
  return m;
}

// A view made from its record: the view fields as stored, the height as the
// type gives it.
template <typename V>
class Stored : public V, public TStreamable {
 public:
  using V::V;
  // Both overrides pass the view itself on, so the id and the record format are chosen by its
  // dynamic type and one template serves all three classes.
  uint16_t streamId() const override { return MenuStreamId(*this); }
  void store(TStream& s) const override { StoreMenuView(s, *this); }
};

template <typename V>
V* keepHeight(V* v, const StoredViewFields& f) {
  // Taken before applyTo and put back after it, so the height set by the constructor outlasts the
  // stored one.
  const int height = v->size.y;
  f.applyTo(*v);
  v->size.y = height;
  return v;
}

TStreamable* loadMenuBar(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  fw::TMenu m = loadMenu(s, 0);
  // Tested before the view is created, so a failed load leaves nothing to free.
  if (!s.ok()) return nullptr;
  return keepHeight(new Stored<TGwMenuBar>(f.bounds(), std::move(m)), f);
}

TStreamable* loadMenuBox(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  fw::TMenu m = loadMenu(s, 0);
  if (!s.ok()) return nullptr;
  return keepHeight(new Stored<TGwMenuBox>(f.bounds(), std::move(m), nullptr), f);
}

void storeStatusDefs(TStream& s, const std::vector<fw::TStatusDef>& defs) {
  s.writeWord(static_cast<uint16_t>(defs.size()));
  for (const fw::TStatusDef& d : defs) {
    s.writeWord(d.min);
    s.writeWord(d.max);
    s.writeWord(static_cast<uint16_t>(d.items.size()));
    for (const fw::TStatusItem& i : d.items) {
      // The flag keeps a missing text distinct from an empty one.
      s.writeByte(i.text ? 1 : 0);
      if (i.text) s.writeStr(*i.text);
      s.writeWord(i.keyCode);
      s.writeWord(i.command);
    }
  }
}

TStreamable* loadStatusLine(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  std::vector<fw::TStatusDef> defs;
  const uint16_t count = s.readWord();
  // A definition takes at least six bytes, its three words, so 20 bytes left allow no more than 3.
  // This stops a bad count before the loop starts.
  if (count > s.remaining() / 6) s.fail();
  for (uint16_t n = 0; n < count && s.ok(); ++n) {
    fw::TStatusDef d;
    d.min = s.readWord();
    d.max = s.readWord();
    const uint16_t items = s.readWord();
    // The smallest item is the flag byte and two words.
    if (items > s.remaining() / 5) s.fail();
    for (uint16_t k = 0; k < items && s.ok(); ++k) {
      fw::TStatusItem i;
      const uint8_t hasText = s.readByte();
      if (hasText > 1) s.fail();
      if (hasText) i.text = s.readStr();
      i.keyCode = s.readWord();
      i.command = s.readWord();
      d.items.push_back(std::move(i));
    }
    defs.push_back(std::move(d));
  }
  if (!s.ok()) return nullptr;
  return keepHeight(new Stored<TGwStatusLine>(f.bounds(), std::move(defs)), f);
}

}  // namespace

// These ids must agree with RegisterGwMenus, or a stored view would be read by the wrong loader.
// Any other view gives 0.
uint16_t MenuStreamId(const fw::TView& v) {
  if (dynamic_cast<const TGwMenuBar*>(&v)) return 1040;
  if (dynamic_cast<const TGwMenuBox*>(&v)) return 1041;
  if (dynamic_cast<const TGwStatusLine*>(&v)) return 1042;
  return 0;
}

// The common fields go first because each loader starts with ReadViewFields.
void StoreMenuView(TStream& s, const fw::TView& v) {
  StoreViewFields(s, v);
  if (auto* line = dynamic_cast<const TGwStatusLine*>(&v))
    storeStatusDefs(s, line->defs);
  else if (auto* m = dynamic_cast<const fw::TMenuView*>(&v))
    storeMenu(s, m->menu);
}

// Must run before records of these types are loaded.
void RegisterGwMenus() {
  RegisterType(1040, &loadMenuBar);
  RegisterType(1041, &loadMenuBox);
  RegisterType(1042, &loadStatusLine);
}

}  // namespace gw
