// Storing and loading dialogs with their controls; references between
// siblings (a label's control, a list's bar, a dialog's named controls) are
// places among the dialog's stored subviews, resolved once all are read.
#include "gw/dialog_stream.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/frame.h"
#include "framework/group.h"
#include "framework/scroll_bar.h"
#include "framework/window.h"
#include "gw/chdir_dialog.h"
#include "gw/dialog.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/input_line.h"
#include "gw/list_box.h"
#include "gw/scroll_bar.h"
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

  // The record keeps origin and size, while a view's constructor takes corners: origin (10, 20)
  // with size (100, 50) gives (10, 20, 110, 70).
  fw::TRect bounds() const {
    return fw::TRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
  }
  // Assigns the members directly, so no setter or setState override runs on the half-built view.
  // Whatever the constructor chose for size, options or event mask gives way to the stored value.
  void applyTo(fw::TView& to) const {
    to.origin = origin;
    to.size = size;
    to.cursor = cursor;
    to.growMode = growMode;
    to.dragMode = dragMode;
    to.helpCtx = helpCtx;
    // Takes the kStoredState bits from the record and the six running bits from the new object. A
    // stored sfFocused is thus dropped: focus has to come from the group the view is inserted in.
    to.state = static_cast<uint16_t>((to.state & ~kStoredState) | (state & kStoredState));
    to.options = options;
    to.eventMask = eventMask;
  }
};

// Stored views lie on a screen: anything larger is a damaged record.
constexpr int kMaxExtent = 1024;

// Both limits are inclusive: an extent of 1024 passes and 1025 does not. A size may not be
// negative, but an origin may go down to -1024, for a view partly off its owner.
bool onScreen(const fw::TView& v) {
  auto within = [](fw::TPoint p, int lo) {
    return p.x >= lo && p.y >= lo && p.x <= kMaxExtent && p.y <= kMaxExtent;
  };
  return within(v.size, 0) && within(v.origin, -kMaxExtent);
}

// Loads into a scratch view, because a control's constructor wants its bounds before the control
// exists. A bad extent only marks the stream as failed and the fields are still returned, so a
// caller must check s.ok() before building anything from them.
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
template <typename Base, bool = std::is_base_of_v<TStreamable, Base>>
class Stored : public Base, public TStreamable {
 public:
  template <typename... A>
  explicit Stored(A&&... a) : Base(std::forward<A>(a)...) {
    // The typeid of this wrapper differs from that of Base, so a lookup by exact type would not
    // match it; the alias pairs the two.
    AliasViewType(typeid(Stored), typeid(Base));
  }
  // TStoredView picks the id by testing for Base. A Base used here must therefore be named in the
  // chains of TStoredView::streamId and store: otherwise their TStreamable fallback would call
  // this override again, without end.
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// A type stored already under a plainer form (the list viewer's) takes the
// record of its own type.
template <typename Base>
class Stored<Base, true> : public Base {
 public:
  // Base is a TStreamable already; inheriting it a second time, as the general template does,
  // would make the conversion to TStreamable* ambiguous.
  template <typename... A>
  explicit Stored(A&&... a) : Base(std::forward<A>(a)...) {
    AliasViewType(typeid(Stored), typeid(Base));
  }
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// A label as stored, sized already (not measured again).
class LoadedLabel : public TGwLabel, public TStreamable {
 public:
  // The link starts null because the linked sibling may not have been read yet; loadLabel queues
  // the step that sets it.
  LoadedLabel(const fw::TRect& bounds, std::string_view text) : TGwLabel(bounds, text, nullptr) {}
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

using Subviews = std::vector<fw::TView*>;
using Fixup = std::function<void(const Subviews&)>;

// The references of the dialogs being read, resolved when each is complete.
std::vector<std::vector<Fixup>>& fixups() {
  // One list per dialog being read, the innermost last, so a dialog nested in another resolves its
  // references against its own subviews. The stack is shared by all loads and has no lock, so
  // loads must not run on two threads at once.
  static std::vector<std::vector<Fixup>> stack;
  return stack;
}

// For a control read outside any dialog there are no siblings to refer to: the step is dropped and
// the control keeps what its constructor gave it.
void later(Fixup f) {
  if (!fixups().empty()) fixups().back().push_back(std::move(f));
}

template <typename T>
T* peer(const Subviews& subs, int ref) {
  // Indices count from 1. With three subviews, 3 gives subs[2], while 0 and 4 give null. A sibling
  // of the wrong type gives null too, so a damaged index ends as a missing link and not as a bad
  // pointer.
  return ref >= 1 && ref <= static_cast<int>(subs.size()) ? dynamic_cast<T*>(subs[ref - 1])
                                                          : nullptr;
}

// The subviews a dialog stores: all but its frame, in insertion order.
std::vector<const fw::TView*> storedSubviews(const fw::TGroup& g) {
  // A group that is not a window has no frame to leave out, so all its subviews are listed.
  auto* w = dynamic_cast<const fw::TWindow*>(&g);
  const fw::TView* frame = w ? w->frame : nullptr;
  std::vector<const fw::TView*> out;
  // The order matters: loading inserts the subviews in the order they were written, so a position
  // in this list names the same view in the loader's `subs`.
  g.forEachInserted([&](fw::TView* v) {
    if (v != frame) out.push_back(v);
  });
  return out;
}

// The reference from `self` to a sibling.
uint16_t ref(const fw::TView& self, const fw::TView* other) {
  // Zero stands for no reference: a null sibling, a view without an owner, or one that is not
  // among the stored subviews, such as the frame. The first subview is therefore 1.
  if (!self.owner || !other) return 0;
  const auto subs = storedSubviews(*self.owner);
  for (size_t i = 0; i < subs.size(); ++i)
    if (subs[i] == other) return static_cast<uint16_t>(i + 1);
  return 0;
}

// Fonts that stored input lines bring with them; the lines do not own them.
std::vector<std::unique_ptr<TStreamable>>& inputLineFonts() {
  // Entries stay for the run of the program, so the font pointer of a loaded line does not dangle
  // while the line is in use.
  static std::vector<std::unique_ptr<TStreamable>> fonts;
  return fonts;
}

// Dialogs.

void storeDialog(TStream& s, const TGwDialog& d) {
  // The sequence of writes is the format: loadDialogAs reads the same fields in the same order,
  // and what a derived dialog adds comes after the current index.
  StoreViewFields(s, d);
  s.writeByte(d.flags);
  for (int w : {d.zoomRect.a.x, d.zoomRect.a.y, d.zoomRect.b.x, d.zoomRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeWord(static_cast<uint16_t>(d.number));
  s.writeWord(static_cast<uint16_t>(d.palette));
  s.writeStr(d.title);
  const auto subs = storedSubviews(d);
  s.writeWord(static_cast<uint16_t>(subs.size()));
  for (const fw::TView* v : subs) PutView(s, v);
  // Stays 0 when the dialog has no current view or when it is not a stored one.
  uint16_t current = 0;
  for (size_t i = 0; i < subs.size(); ++i)
    if (subs[i] == d.current) current = static_cast<uint16_t>(i + 1);
  s.writeWord(current);
}

// Reads a dialog's record into a dialog made by `make`; `extra` reads what
// the dialog type adds. Null with the stream failed on a damaged record.
template <typename Make, typename Extra>
TStreamable* loadDialogAs(TStream& s, Make make, Extra extra) {
  ViewFields f = readView(s);
  uint8_t flags = s.readByte();
  int16_t z[4];
  // Going through int16_t keeps the sign: a coordinate of -5 is stored as 0xFFFB and comes back as
  // -5, not 65531.
  for (auto& w : z) w = static_cast<int16_t>(s.readWord());
  auto number = static_cast<int16_t>(s.readWord());
  auto palette = static_cast<int16_t>(s.readWord());
  std::string title = s.readStr();
  uint16_t count = s.readWord();
  // Nothing has been allocated up to here, so a short or damaged header can simply return.
  if (!s.ok()) return nullptr;
  auto* d = make(f.bounds(), title);
  f.applyTo(*d);
  d->flags = flags;
  d->zoomRect = fw::TRect(z[0], z[1], z[2], z[3]);
  d->number = number;
  d->palette = palette;
  // Must come before the first subview is read, so that the steps its loader passes to later()
  // land in this dialog's list.
  fixups().emplace_back();
  Subviews subs;
  // Testing the stream on each pass keeps a damaged count, up to 65535, from driving the loop past
  // the first failure.
  for (uint16_t i = 0; i < count && s.ok(); ++i) {
    TStreamable* p = s.get();
    auto* v = dynamic_cast<fw::TView*>(p);
    // The object may be no view at all, such as a font. The extent is tested again because not all
    // loaders go through readView; TGwIcon::load, for one, reads its fields directly.
    if (!v || !onScreen(*v)) {
      // The object was not inserted, so the dialog does not own it and it has to be freed here.
      delete p;
      s.fail();
      break;
    }
    d->insert(v);
    subs.push_back(v);
  }
  uint16_t current = s.readWord();
  // Taken off the stack on failure as well, or an enclosing dialog would add its later references
  // to the wrong list. The move has to precede the pop, which destroys the entry.
  auto pending = std::move(fixups().back());
  fixups().pop_back();
  if (s.ok()) {
    // The references first: the dialog type's own loading may use them.
    for (auto& fix : pending) fix(subs);
    // An index of 0, or one out of range, gives null and leaves the current view as the insertions
    // made it.
    if (auto* c = peer<fw::TView>(subs, current)) d->setCurrent(c, fw::TGroup::normalSelect);
    extra(s, *d, subs);
  }
  // Checked again because `extra` reads more of the record and may fail the stream. After a
  // failure while reading subviews the pending steps are never run, so none of them touches a view
  // that was not inserted.
  if (!s.ok()) {
    fw::destroy(d);
    return nullptr;
  }
  return d;
}

TStreamable* loadDialog(TStream& s) {
  return loadDialogAs(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<TGwDialog>(r, t); },
      [](TStream&, TGwDialog&, const Subviews&) {});
}

constexpr size_t kWildCardBytes = 80;

TStreamable* loadFileDialog(TStream& s) {
  return loadDialogAs(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<TGwFileDialog>(r, t); },
      [](TStream& in, TGwFileDialog& d, const Subviews& subs) {
        // A fixed field of 80 bytes: the length, then up to 79 characters. The mask "*.*" is 3,
        // '*', '.', '*', and the remaining bytes are ignored.
        uint8_t wild[kWildCardBytes];
        in.read(wild, sizeof wild);
        uint16_t name = in.readWord(), list = in.readWord();
        // The length must be at most 79, since the text starts at wild[1]; a larger one would read
        // beyond the array.
        if (!in.ok() || wild[0] >= kWildCardBytes) return in.fail();
        d.wildCard.assign(reinterpret_cast<const char*>(wild + 1), wild[0]);
        d.fileName = peer<TGwFileInputLine>(subs, name);
        d.fileList = peer<TGwFileList>(subs, list);
        // Comes last, when the mask, the name line and the list are all in place.
        d.readCurrentDirectory();
      });
}

void storeFileDialog(TStream& s, const TGwFileDialog& d) {
  storeDialog(s, d);
  uint8_t wild[kWildCardBytes] = {};
  // A longer mask is cut to 79 characters to leave room for the length byte; the zeroed array pads
  // a shorter one to the full field.
  const size_t n = std::min(d.wildCard.size(), kWildCardBytes - 1);
  wild[0] = static_cast<uint8_t>(n);
  std::copy_n(d.wildCard.begin(), n, wild + 1);
  s.write(wild, sizeof wild);
  // The control is passed as its own `self` because ref() searches the subviews of self.owner. The
  // null test has to come first, as the pointer is dereferenced for the call.
  s.writeWord(d.fileName ? ref(*d.fileName, d.fileName) : 0);
  s.writeWord(d.fileList ? ref(*d.fileList, d.fileList) : 0);
}

TStreamable* loadChDirDialog(TStream& s) {
  return loadDialogAs(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<TGwChDirDialog>(r, t); },
      [](TStream& in, TGwChDirDialog& d, const Subviews& subs) {
        // The four indices are in the order storeChDirDialog writes them: list, input line, OK
        // button, change button.
        uint16_t r[4];
        for (auto& w : r) w = in.readWord();
        // A plain return is enough: the stream has failed already, and loadDialogAs tests it
        // afterwards and destroys the dialog.
        if (!in.ok()) return;
        d.dirList = peer<TGwDirListBox>(subs, r[0]);
        d.dirInput = peer<TGwInputLine>(subs, r[1]);
        d.okButton = peer<TGwButton>(subs, r[2]);
        d.chDirButton = peer<TGwButton>(subs, r[3]);
        d.setUpDialog();
      });
}

void storeChDirDialog(TStream& s, const TGwChDirDialog& d) {
  storeDialog(s, d);
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (const fw::TView* v :
       {static_cast<const fw::TView*>(d.dirList), static_cast<const fw::TView*>(d.dirInput),
        static_cast<const fw::TView*>(d.okButton), static_cast<const fw::TView*>(d.chDirButton)})
    s.writeWord(v ? ref(*v, v) : 0);
}

// Controls.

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
  // Set after construction, so the stored byte wins over anything the constructor derived from the
  // flags.
  b->amDefault = amDefault;
  return b;
}

// Reads what the static text branch of TStoredView::store writes: the view fields and then the
// text.
TStreamable* loadStaticText(TStream& s) {
  ViewFields f = readView(s);
  std::string text = s.readStr();
  if (!s.ok()) return nullptr;
  auto* t = new Stored<TGwStaticText>(f.bounds(), text);
  f.applyTo(*t);
  return t;
}

void storeLabel(TStream& s, const TGwLabel& l) {
  StoreViewFields(s, l);
  s.writeStr(l.text);
  s.writeWord(ref(l, l.link));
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
  // The linked view may come after the label in the dialog, so the index is kept and looked up
  // once all subviews are read.
  later([l, link](const Subviews& subs) { l->link = peer<fw::TView>(subs, link); });
  return l;
}

void storeHistory(TStream& s, const TGwHistory& h) {
  StoreViewFields(s, h);
  s.writeWord(ref(h, h.link));
  s.writeByte(h.historyId);
}

TStreamable* loadHistory(TStream& s) {
  ViewFields f = readView(s);
  uint16_t link = s.readWord();
  uint8_t id = s.readByte();
  if (!s.ok()) return nullptr;
  auto* h = new Stored<TGwHistory>(f.bounds(), nullptr, id);
  f.applyTo(*h);
  // Only an input line is accepted as the link; an index that names another kind of view leaves it
  // null.
  later([h, link](const Subviews& subs) { h->link = peer<TGwInputLine>(subs, link); });
  return h;
}

void storeInputLine(TStream& s, const TGwInputLine& l) {
  StoreViewFields(s, l);
  // These five words are w[0] to w[4] in loadInputLineAs; the two orders must change together.
  for (int w : {l.maxLen, l.curPos, l.firstPos, l.selStart, l.selEnd})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeStr(l.data);
  const auto* stored = dynamic_cast<const TStreamable*>(l.font);
  // A font is written only if it can be stored and is not the shared system font. In the other
  // cases the reference is 0 and the loader passes a null font on.
  const bool own = stored && l.font != SysFont;
  s.writeLong(own ? 1 : 0);
  for (int w : {l.textRect.a.x, l.textRect.a.y, l.textRect.b.x, l.textRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeByte(l.flags);
  // The font object follows the flags, so the loader must read the flags before it asks the stream
  // for the object.
  if (own) s.put(stored);
}

// `make` builds the line from its bounds, length, font and flags.
template <typename Make>
TStreamable* loadInputLineAs(TStream& s, Make make) {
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
    // An object of another type is freed here, as nobody else has taken it yet. A font goes to
    // inputLineFonts(), and `font` then points at the same object without owning it.
    if (!font) {
      delete p;
      s.fail();
    } else {
      inputLineFonts().emplace_back(p);
    }
  }
  // A maximum length of 0 counts as damage. Calling fail() covers that case, where the stream
  // itself is still good.
  if (!s.ok() || w[0] < 1) {
    s.fail();
    return nullptr;
  }
  TGwInputLine* l = make(f.bounds(), w[0], font, flags);
  f.applyTo(*l);
  // The text is cut to the maximum length before `len` is taken, so the positions below are
  // limited to what is really kept.
  l->data = text.substr(0, static_cast<size_t>(w[0]));
  const int len = static_cast<int>(l->data.size());
  // A position may equal the length, which is just behind the last character: with the text "abc"
  // a stored caret of 9 becomes 3.
  auto clamp = [len](int v) { return v < 0 ? 0 : v > len ? len : v; };
  l->curPos = clamp(w[1]);
  l->firstPos = clamp(w[2]);
  l->selStart = clamp(w[3]);
  l->selEnd = clamp(w[4]);
  // Needs the final size and font, hence after applyTo and after `make` has set the font.
  l->setupTextRect();
  // TGwInputLine itself is not a TStreamable here; the object is a Stored<> wrapper that is both,
  // so the cast goes across to its other base.
  return dynamic_cast<TStreamable*>(l);
}

TStreamable* loadInputLine(TStream& s) {
  return loadInputLineAs(s, [](const fw::TRect& r, int n, TGwFont* f, uint8_t flags) {
    return new Stored<TGwInputLine>(r, n, f, flags);
  });
}

TStreamable* loadFileInputLine(TStream& s) {
  return loadInputLineAs(s, [](const fw::TRect& r, int n, TGwFont* f, uint8_t flags) {
    auto* l = new Stored<TGwFileInputLine>(r, n);
    // This constructor takes only bounds and length, so font and flags are set afterwards. A null
    // font leaves the one the constructor chose.
    if (f) l->font = f;
    l->flags = flags;
    return l;
  });
}

void storeListBox(TStream& s, const TGwListBox& l) {
  StoreViewFields(s, l);
  s.writeWord(ref(l, l.hScrollBar));
  s.writeWord(ref(l, l.vScrollBar));
  // The entries are read again; a stored list starts empty.
  s.writeWord(static_cast<uint16_t>(l.numCols));
  for (int i = 0; i < 3; ++i) s.writeWord(0);
  // A directory list carries an extra string and word, written empty. loadListBoxAs must read them
  // for this type alone, or the next record would start at the wrong byte.
  if (dynamic_cast<const TGwDirListBox*>(&l)) {
    s.writeStr("");
    s.writeWord(0);
  }
}

template <typename List>
TStreamable* loadListBoxAs(TStream& s) {
  ViewFields f = readView(s);
  uint16_t h = s.readWord(), v = s.readWord();
  int numCols = s.readWord();
  s.skip(6);  // top, focused and range of an empty list
  if constexpr (std::is_same_v<List, TGwDirListBox>) {
    s.readStr();
    s.readWord();
  }
  if (!s.ok()) return nullptr;
  auto* l = new Stored<List>(f.bounds(), numCols, nullptr);
  f.applyTo(*l);
  // The bars are siblings and known only when the dialog is complete. The range is set after they
  // are assigned, so that setRange works with the linked bars.
  later([l, h, v](const Subviews& subs) {
    l->hScrollBar = peer<fw::TScrollBar>(subs, h);
    l->vScrollBar = peer<fw::TScrollBar>(subs, v);
    l->setRange(0);
  });
  return l;
}

}  // namespace

// An id of 0 with nothing behind it means null, so a missing view and one without a stored form
// look the same in the stream.
void PutView(TStream& s, const fw::TView* v) {
  if (!v) {
    s.writeWord(0);
    return;
  }
  TStoredView sv(*v);
  const uint16_t id = sv.streamId();
  s.writeWord(id);
  if (id) sv.store(s);
}

// Derived types are tested before their bases. Were TGwDialog first, a file dialog would get 1010
// and be loaded without its mask and control indices; the same holds for the file input line and
// 1011.
uint16_t TStoredView::streamId() const {
  const fw::TView* v = &v_;
  if (dynamic_cast<const TGwChDirDialog*>(v)) return 1066;
  if (dynamic_cast<const TGwFileDialog*>(v)) return 1063;
  if (dynamic_cast<const TGwDialog*>(v)) return 1010;
  if (dynamic_cast<const TGwFileInputLine*>(v)) return 1060;
  if (dynamic_cast<const TGwInputLine*>(v)) return 1011;
  if (dynamic_cast<const TGwFileList*>(v)) return 1061;
  if (dynamic_cast<const TGwDirListBox*>(v)) return 1064;
  if (dynamic_cast<const TGwHistory*>(v)) return 1019;
  if (dynamic_cast<const TGwButton*>(v)) return 1012;
  if (dynamic_cast<const TGwLabel*>(v)) return 1018;
  if (dynamic_cast<const TGwStaticText*>(v)) return 1017;
  // Types with a stored form of their own, such as TGwIcon, answer for themselves.
  if (auto* st = dynamic_cast<const TStreamable*>(v)) return st->streamId();
  return 0;
}

// Must reach the branch that fits the id from streamId(), or a record would be read by the wrong
// loader. One branch serves ids 1011 and 1060, whose records are alike. A list box that is neither
// a file nor a directory list falls through to the later tests.
void TStoredView::store(TStream& s) const {
  const fw::TView* v = &v_;
  if (auto* cd = dynamic_cast<const TGwChDirDialog*>(v)) {
    storeChDirDialog(s, *cd);
  } else if (auto* fd = dynamic_cast<const TGwFileDialog*>(v)) {
    storeFileDialog(s, *fd);
  } else if (auto* d = dynamic_cast<const TGwDialog*>(v)) {
    storeDialog(s, *d);
  } else if (auto* l = dynamic_cast<const TGwInputLine*>(v)) {
    storeInputLine(s, *l);
  } else if (auto* lb = dynamic_cast<const TGwListBox*>(v);
             lb && (dynamic_cast<const TGwFileList*>(v) || dynamic_cast<const TGwDirListBox*>(v))) {
    storeListBox(s, *lb);
  } else if (auto* h = dynamic_cast<const TGwHistory*>(v)) {
    storeHistory(s, *h);
  } else if (auto* b = dynamic_cast<const TGwButton*>(v)) {
    storeButton(s, *b);
  } else if (auto* label = dynamic_cast<const TGwLabel*>(v)) {
    storeLabel(s, *label);
  } else if (auto* t = dynamic_cast<const TGwStaticText*>(v)) {
    StoreViewFields(s, *t);
    s.writeStr(t->text);
  } else if (auto* st = dynamic_cast<const TStreamable*>(v)) {
    st->store(s);
  }
}

// Has to run before such a dialog is read from a stream. Each id must agree with the one
// streamId() gives for the type its loader makes.
void RegisterGwDialogRecords() {
  RegisterType(1010, &loadDialog);
  RegisterType(1011, &loadInputLine);
  RegisterType(1012, &loadButton);
  RegisterType(1017, &loadStaticText);
  RegisterType(1018, &loadLabel);
  RegisterType(1019, &loadHistory);
  RegisterType(1060, &loadFileInputLine);
  RegisterType(1061, &loadListBoxAs<TGwFileList>);
  RegisterType(1063, &loadFileDialog);
  RegisterType(1064, &loadListBoxAs<TGwDirListBox>);
  RegisterType(1066, &loadChDirDialog);
  RegisterType(TGwScrollBar::kStreamId, &TGwScrollBar::load);
}

}  // namespace gw
