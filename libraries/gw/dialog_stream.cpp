// Storing and loading views, windows, dialogs and their controls;
// references between siblings (a label's control, a list's bar, a dialog's
// named controls) are places among the window's stored subviews, resolved
// once all are read.
#include "gw/dialog_stream.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/frame.h"
#include "framework/group.h"
#include "framework/scroll_bar.h"
#include "framework/window.h"
#include "gw/chdir_dialog.h"
#include "gw/cluster.h"
#include "gw/dialog.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/input_line.h"
#include "gw/list_box.h"
#include "gw/menu_stream.h"
#include "gw/scroll_bar.h"
#include "gw/scroller.h"
#include "gw/view_services.h"
#include "gw/window.h"

namespace gw {

namespace {

// The state bits a stored view keeps; the others belong to a running view.
constexpr uint16_t kStoredState = static_cast<uint16_t>(~(
    fw::sfActive | fw::sfSelected | fw::sfFocused | fw::sfDragging | fw::sfModal | fw::sfExposed));

// Stored views lie on a screen: anything larger is a damaged record.
constexpr int kMaxExtent = 1024;

// Both ends count as inside: a size runs from 0 to 1024, an origin from -1024 to 1024, so a view
// may start left of or above its owner. A width of 1025 or a height of -1 is refused.
bool onScreen(const fw::TView& v) {
  auto within = [](fw::TPoint p, int lo) {
    return p.x >= lo && p.y >= lo && p.x <= kMaxExtent && p.y <= kMaxExtent;
  };
  return within(v.size, 0) && within(v.origin, -kMaxExtent);
}

// A control made from its record: the layer's type with a stored form.
template <typename Base, bool = std::is_base_of_v<TStreamable, Base>>
class Stored : public Base, public TStreamable {
 public:
  template <typename... A>
  explicit Stored(A&&... a) : Base(std::forward<A>(a)...) {
    // The wrapper has a typeid of its own, different from Base's, so the two are tied together on
    // each construction.
    AliasViewType(typeid(Stored), typeid(Base));
  }
  // Goes through kStoredKinds, where the wrapper matches as its Base. Base therefore needs an
  // entry above the TStreamable one: that entry calls the view's own streamId() and store(), which
  // would lead straight back here without end.
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// A type stored already under a plainer form (the list viewer's) takes the
// record of its own type.
template <typename Base>
class Stored<Base, true> : public Base {
 public:
  // Base brings TStreamable already; inheriting it a second time would make the conversion to
  // TStreamable ambiguous, hence this second form of the template.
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
  // The link starts out null because the control may not have been read yet; loadLabel has it
  // filled in when the window is complete.
  LoadedLabel(const fw::TRect& bounds, std::string_view text) : TGwLabel(bounds, text, nullptr) {}
  uint16_t streamId() const override { return TStoredView(*this).streamId(); }
  void store(TStream& s) const override { TStoredView(*this).store(s); }
};

// A plain view read from its record.
class LoadedView : public fw::TView, public TStreamable {
 public:
  using fw::TView::TView;
  // Answers for itself instead of asking TStoredView: isPlainView accepts only the exact type
  // fw::TView, so this class is reached through the TStreamable entry, which calls back here.
  uint16_t streamId() const override { return 1001; }
  void store(TStream& s) const override { StoreViewFields(s, *this); }
};

// A scroller read from its record has nothing of its own to show.
class LoadedScroller : public TGwScroller, public TStreamable {
 public:
  // The empty bounds are only a start; LoadScrollerFields overwrites origin and size from the
  // record.
  LoadedScroller() : TGwScroller(fw::TRect(0, 0, 0, 0), nullptr, nullptr) {}
  uint16_t streamId() const override { return 1006; }
  // Writes the view's fields and then the scroller's, the order LoadScrollerFields reads them in.
  // The TStreamable entry stands before the one for TGwScroller in kStoredKinds, so a loaded
  // scroller is written from here.
  void store(TStream& s) const override {
    StoreViewFields(s, *this);
    StoreScrollerFields(s, *this);
  }
  void drawContents(fw::TPoint, const fw::TRect&) override {}
};

// A cluster of no kind of its own: nothing marked, pressing does nothing.
class PlainCluster : public TGwCluster {
 public:
  using TGwCluster::TGwCluster;
  bool mark(int) override { return false; }
  void press(int) override {}
};

// The string collection of the framework's streams.
constexpr uint16_t kStringCollectionId = 50;
// Third word of the collection's header. Loading reads and drops it, so it only has to be present.
constexpr uint16_t kCollectionDelta = 5;

class StringCollection : public TStreamable {
 public:
  explicit StringCollection(std::vector<std::string> items) : items(std::move(items)) {}
  uint16_t streamId() const override { return kStringCollectionId; }
  // The count goes out twice, as count and as limit, since a vector has no spare capacity worth
  // storing. Three strings give the words 3, 3, 5 and then the strings.
  void store(TStream& s) const override {
    const auto n = static_cast<uint16_t>(items.size());
    s.writeWord(n);
    s.writeWord(n);
    s.writeWord(kCollectionDelta);
    for (const std::string& i : items) s.writeStr(i);
  }
  // Checks the header before any string is read: a count of 500 with 40 bytes left is refused at
  // once instead of growing a vector. Null stands for a refused or cut-off record.
  static TStreamable* load(TStream& s) {
    const uint16_t count = s.readWord(), limit = s.readWord();
    s.readWord();
    // Each item takes at least its length byte.
    if (!s.ok() || limit < count || count > s.remaining()) return nullptr;
    std::vector<std::string> items;
    for (uint16_t i = 0; i < count && s.ok(); ++i) items.push_back(s.readStr());
    return s.ok() ? new StringCollection(std::move(items)) : nullptr;
  }
  std::vector<std::string> items;
};

using Fixup = std::function<void(const SubviewList&)>;

// The references of the windows being read, resolved when each is complete.
std::vector<std::vector<Fixup>>& fixups() {
  // One inner list for each window being read, the innermost last. A window inside a window pushes
  // its own list and pops it before the outer one goes on, so their places never mix. The stack is
  // shared by all streams.
  static std::vector<std::vector<Fixup>> stack;
  return stack;
}

// Null for place 0, for a place past the end and for a sibling of another type, so a wrong
// reference leaves a pointer empty instead of pointing at the wrong kind of view.
template <typename T>
T* peer(const SubviewList& subs, int ref) {
  return dynamic_cast<T*>(SubviewAt(subs, ref));
}

// The subviews a window stores, in insertion order: all of them, its frame
// too when the frame has a stored form (a text frame is made again).
std::vector<const fw::TView*> storedSubviews(const fw::TGroup& g) {
  // SubviewRef and StoreWindowRecord both number views by this list, so skipping the frame here
  // shifts the places in both alike. With subviews frame, A, B and a frame without a stored form,
  // A is place 1 and B place 2.
  auto* w = dynamic_cast<const fw::TWindow*>(&g);
  const fw::TView* frame = w ? w->frame : nullptr;
  std::vector<const fw::TView*> out;
  g.forEachInserted([&](fw::TView* v) {
    if (v != frame || dynamic_cast<const TStreamable*>(v)) out.push_back(v);
  });
  return out;
}

uint16_t ref(const fw::TView& self, const fw::TView* other) { return SubviewRef(self, other); }

// Fonts that stored input lines bring with them; the lines do not own them.
std::vector<std::unique_ptr<TStreamable>>& inputLineFonts() {
  // Fonts are only added here, one for each loaded line that brought its own, and live until the
  // program ends, so a line can use its font for as long as it exists.
  static std::vector<std::unique_ptr<TStreamable>> fonts;
  return fonts;
}

// Windows and dialogs.

// Reads a window's record into a window made by `make`; `extra` reads what
// the window's type adds. Null with the stream failed on a damaged record.
template <typename W, typename Make, typename Extra>
TStreamable* loadWindowAs(TStream& s, Make make, Extra extra) {
  // The reads follow StoreWindowRecord word for word: view fields, flags, zoom rectangle, number,
  // palette, title, subview count, subviews, current, frame. What `extra` reads comes after all of
  // these.
  StoredViewFields f = ReadViewFields(s);
  uint8_t flags = s.readByte();
  int16_t z[4];
  // Coordinates are written as unsigned words; the cast brings the sign back. A stored -5 travels
  // as 65531 and is -5 again here.
  for (auto& w : z) w = static_cast<int16_t>(s.readWord());
  auto number = static_cast<int16_t>(s.readWord());
  auto palette = static_cast<int16_t>(s.readWord());
  std::string title = s.readStr();
  uint16_t count = s.readWord();
  // Nothing has been allocated up to here, so a damaged header can simply be given up.
  if (!s.ok()) return nullptr;
  W* d = make(f.bounds(), title);
  // The stored subviews replace what the window made for itself.
  while (fw::TView* made = d->last) {
    // Taken out of the group before it is destroyed, which also moves `last` on and lets the loop
    // end.
    d->remove(made);
    fw::destroy(made);
  }
  // The frame was among the subviews just destroyed. The pointer stays null unless the record
  // names a stored frame further down.
  d->frame = nullptr;
  f.applyTo(*d);
  d->flags = flags;
  d->zoomRect = fw::TRect(z[0], z[1], z[2], z[3]);
  d->number = number;
  d->palette = palette;
  // Has to be in place before the first subview is read: the loaders of labels, lists, histories
  // and scrollers call ResolveLater, which adds to the topmost list.
  fixups().emplace_back();
  SubviewList subs;
  for (uint16_t i = 0; i < count && s.ok(); ++i) {
    TStreamable* p = s.get();
    // Null or an object that is no view fails the whole window, and so does a view out of range.
    // The object is deleted here because the window has not taken it yet.
    auto* v = dynamic_cast<fw::TView*>(p);
    if (!v || !onScreen(*v)) {
      delete p;
      s.fail();
      break;
    }
    d->insert(v);
    // Kept in step with the insertions, so the subview read as number i (from 0) answers to place
    // i + 1.
    subs.push_back(v);
  }
  uint16_t current = s.readWord();
  uint16_t frameRef = s.readWord();
  // Taken off the stack whether or not the stream is still good, so an outer window finds its own
  // list on top again. After a failure the functions are dropped without running, since they hold
  // pointers to views that are going away.
  auto pending = std::move(fixups().back());
  fixups().pop_back();
  if (s.ok()) {
    // The references first: the window type's own loading may use them.
    for (auto& fix : pending) fix(subs);
    // 0 means that no frame was stored. Any other value has to lead to a frame, or the record
    // counts as damaged.
    if (frameRef) {
      d->frame = peer<fw::TFrame>(subs, frameRef);
      if (!d->frame) s.fail();
    }
  }
  // Asked again because a bad frame place has just failed the stream. A current place of 0 finds
  // no view and leaves the selection alone.
  if (s.ok()) {
    if (auto* c = SubviewAt(subs, current)) d->setCurrent(c, fw::TGroup::normalSelect);
    extra(s, *d, subs);
  }
  // Catches every failure since the window was made, including one raised by `extra`, so `extra`
  // only has to fail the stream and return.
  if (!s.ok()) {
    fw::destroy(d);
    return nullptr;
  }
  // W itself need not be a TStreamable; the object `make` built is, and the cast crosses over to
  // that side of it.
  return dynamic_cast<TStreamable*>(d);
}

// The record of a plain dialog ends with the frame place, so there is nothing more to read after
// the window's part.
template <typename D>
TStreamable* loadDialogOf(TStream& s) {
  return loadWindowAs<D>(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<D>(r, t); },
      [](TStream&, D&, const SubviewList&) {});
}

TStreamable* loadWindow(TStream& s) {
  return loadWindowAs<TGwWindow>(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<TGwWindow>(r, t, 0); },
      [](TStream&, TGwWindow&, const SubviewList&) {});
}

// One length byte and up to 79 characters, written at full size whatever the length.
constexpr size_t kWildCardBytes = 80;

// Adds to the window's record the wildcard block and the places of the input line and the file
// list.
template <typename D>
TStreamable* loadFileDialog(TStream& s) {
  return loadWindowAs<D>(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<D>(r, t); },
      [](TStream& in, D& d, const SubviewList& subs) {
        uint8_t wild[kWildCardBytes];
        in.read(wild, sizeof wild);
        uint16_t name = in.readWord(), list = in.readWord();
        // The length byte comes from the stream. 79 is the most the block can hold; a larger value
        // would make the assignment below read past the end of `wild`.
        if (!in.ok() || wild[0] >= kWildCardBytes) return in.fail();
        d.wildCard.assign(reinterpret_cast<const char*>(wild + 1), wild[0]);
        d.fileName = peer<TGwFileInputLine>(subs, name);
        d.fileList = peer<TGwFileList>(subs, list);
        // Comes last, when both pointers are set: the file list was loaded without entries.
        d.readCurrentDirectory();
      });
}

// Counterpart of loadFileDialog. The wildcard is cut to 79 characters and the rest of the block
// stays zero: "*.cpp" gives a length byte of 5, five characters and 74 zero bytes.
void storeFileDialog(TStream& s, const TGwFileDialog& d) {
  StoreWindowRecord(s, d);
  uint8_t wild[kWildCardBytes] = {};
  const size_t n = std::min(d.wildCard.size(), kWildCardBytes - 1);
  wild[0] = static_cast<uint8_t>(n);
  std::copy_n(d.wildCard.begin(), n, wild + 1);
  s.write(wild, sizeof wild);
  // The control is passed as its own sibling because SubviewRef searches the owner of its first
  // argument. Passing the dialog would search the group the dialog lies in.
  s.writeWord(d.fileName ? ref(*d.fileName, d.fileName) : 0);
  s.writeWord(d.fileList ? ref(*d.fileList, d.fileList) : 0);
}

TStreamable* loadChDirDialog(TStream& s) {
  return loadWindowAs<TGwChDirDialog>(
      s, [](const fw::TRect& r, const std::string& t) { return new Stored<TGwChDirDialog>(r, t); },
      [](TStream& in, TGwChDirDialog& d, const SubviewList& subs) {
        // Four places in the order storeChDirDialog writes them: directory list, input line, OK
        // button, change button.
        uint16_t r[4];
        for (auto& w : r) w = in.readWord();
        if (!in.ok()) return;
        d.dirList = peer<TGwDirListBox>(subs, r[0]);
        d.dirInput = peer<TGwInputLine>(subs, r[1]);
        d.okButton = peer<TGwButton>(subs, r[2]);
        d.chDirButton = peer<TGwButton>(subs, r[3]);
        // Runs after the four pointers are set, whether or not each place led to a control of the
        // right type.
        d.setUpDialog();
      });
}

// The order of this list is the record's order. The casts give the four pointers one common type,
// which the braces need; a missing control is written as 0.
void storeChDirDialog(TStream& s, const TGwChDirDialog& d) {
  StoreWindowRecord(s, d);
  for (const fw::TView* v :
       {static_cast<const fw::TView*>(d.dirList), static_cast<const fw::TView*>(d.dirInput),
        static_cast<const fw::TView*>(d.okButton), static_cast<const fw::TView*>(d.chDirButton)})
    s.writeWord(v ? ref(*v, v) : 0);
}

// Views.

TStreamable* loadPlainView(TStream& s) {
  // Makes a LoadedView and not a bare fw::TView, as the stream can only hand back a TStreamable.
  StoredViewFields f = ReadViewFields(s);
  if (!s.ok()) return nullptr;
  auto* v = new LoadedView(f.bounds());
  f.applyTo(*v);
  return v;
}

TStreamable* loadScroller(TStream& s) {
  // Made before anything is read because LoadScrollerFields fills a scroller that exists. It
  // queues its reference function only after the last check, so deleting the scroller on failure
  // leaves no queued function pointing at it.
  auto* sc = new LoadedScroller;
  LoadScrollerFields(s, *sc);
  if (!s.ok()) {
    delete sc;
    return nullptr;
  }
  return sc;
}

// The list viewer's words after the view's; `entries` false stores a list
// whose entries are read again as an empty one.
void storeListViewerFields(TStream& s, const TGwListViewer& l, bool entries) {
  // Six words: two bar places, the column count, then top, focused and range, the last three zero
  // when `entries` is false. readListViewerWords reads the same six.
  s.writeWord(ref(l, l.hScrollBar));
  s.writeWord(ref(l, l.vScrollBar));
  s.writeWord(static_cast<uint16_t>(l.numCols));
  for (int w : {l.topItem, l.focused, l.range}) s.writeWord(entries ? static_cast<uint16_t>(w) : 0);
}

// The numbers as read, before any list exists. `h` and `v` are places among the siblings, not
// pointers, and mean nothing until the window is complete.
struct ListViewerWords {
  uint16_t h = 0, v = 0;
  int numCols = 1, top = 0, focused = 0, range = 0;
};

ListViewerWords readListViewerWords(TStream& s) {
  ListViewerWords w;
  w.h = s.readWord();
  w.v = s.readWord();
  w.numCols = static_cast<int16_t>(s.readWord());
  w.top = static_cast<int16_t>(s.readWord());
  w.focused = static_cast<int16_t>(s.readWord());
  w.range = static_cast<int16_t>(s.readWord());
  // At least one column and at most 1024; negative positions or ranges fail the stream. Whether
  // top and focused lie inside the range is settled later, by clamping.
  if (w.numCols < 1 || w.numCols > kMaxExtent || w.range < 0 || w.top < 0 || w.focused < 0)
    s.fail();
  return w;
}

// Bars and numbers once the siblings are there, as stored (the bars keep
// their own stored values); the list's own range wins over a stored one that
// does not match it.
void resolveListViewer(TGwListViewer* l, const ListViewerWords& w, int range) {
  // The words are captured by value, as this runs after the loader has returned. With a range of
  // 15, a stored focus of 20 becomes 14 and a top item of 12 stays; an empty list gets 0 for both.
  ResolveLater([l, w, range](const SubviewList& subs) {
    l->hScrollBar = peer<fw::TScrollBar>(subs, w.h);
    l->vScrollBar = peer<fw::TScrollBar>(subs, w.v);
    l->range = range;
    l->topItem = range > 0 ? std::min(w.top, range - 1) : 0;
    l->focused = range > 0 ? std::min(w.focused, range - 1) : 0;
  });
}

// One loader for the bare viewer, whose record ends after the six words, and for the list boxes,
// which add their strings. The constructors differ as well: the viewer takes two bars, a list box
// one.
template <typename List>
TStreamable* loadListOf(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  ListViewerWords w = readListViewerWords(s);
  std::vector<std::string> items;
  if constexpr (!std::is_same_v<List, TGwListViewer>) items = GetStringList(s);
  if (!s.ok()) return nullptr;
  List* l;
  if constexpr (std::is_same_v<List, TGwListViewer>)
    l = new Stored<List>(f.bounds(), w.numCols, nullptr, nullptr);
  else
    l = new Stored<List>(f.bounds(), w.numCols, nullptr);
  f.applyTo(*l);
  int range = w.range;
  if constexpr (!std::is_same_v<List, TGwListViewer>) {
    // The strings actually read decide the range, so the viewer cannot be told of items the list
    // does not hold.
    range = static_cast<int>(items.size());
    l->list = std::move(items);
  }
  resolveListViewer(l, w, range);
  return l;
}

// Controls.

void storeButton(TStream& s, const TGwButton& b) {
  StoreViewFields(s, b);
  s.writeStr(b.title);
  s.writeWord(b.command);
  s.writeByte(b.flags);
  s.writeByte(b.amDefault ? 1 : 0);
}

template <typename Button>
TStreamable* loadButtonOf(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  std::string title = s.readStr();
  uint16_t command = s.readWord();
  uint8_t flags = s.readByte();
  bool amDefault = s.readByte() != 0;
  TGwImage* image = nullptr;
  if constexpr (std::is_same_v<Button, TGwImageButton>) {
    // A null image from a good stream is accepted; an object of another type is deleted and fails
    // the record.
    TStreamable* p = s.ok() ? s.get() : nullptr;
    image = dynamic_cast<TGwImage*>(p);
    if (p && !image) {
      delete p;
      s.fail();
    }
  }
  if (!s.ok()) {
    // No button has taken the image over yet, so it is freed here if the stream failed after it
    // was read.
    delete image;
    return nullptr;
  }
  Button* b;
  if constexpr (std::is_same_v<Button, TGwImageButton>)
    b = new Stored<TGwImageButton>(f.bounds(), image, command, flags);
  else
    b = new Stored<Button>(f.bounds(), title, command, flags);
  f.applyTo(*b);
  // Set by hand because the image button's constructor takes no title; without this the stored one
  // would be lost on the next store.
  b->title = title;
  b->amDefault = amDefault;
  return dynamic_cast<TStreamable*>(b);
}

// Serves both text kinds; a parameter text has one more word, its parameter count. Its paramList
// is not part of the record and stays null until the dialog's data is set.
template <typename Text>
TStreamable* loadStaticTextOf(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  std::string text = s.readStr();
  int params = 0;
  if constexpr (std::is_same_v<Text, TGwParamText>) {
    params = static_cast<int16_t>(s.readWord());
    // The word is read as signed, so 65535 arrives as -1 and is refused like anything above 255.
    if (params < 0 || params > 255) s.fail();
  }
  if (!s.ok()) return nullptr;
  Text* t;
  if constexpr (std::is_same_v<Text, TGwParamText>)
    t = new Stored<TGwParamText>(f.bounds(), text, params);
  else
    t = new Stored<Text>(f.bounds(), text);
  f.applyTo(*t);
  return dynamic_cast<TStreamable*>(t);
}

// The control is written as its place in the shared owner, 0 when there is none or it is not a
// sibling.
void storeLabel(TStream& s, const TGwLabel& l) {
  StoreViewFields(s, l);
  s.writeStr(l.text);
  s.writeWord(ref(l, l.link));
  s.writeByte(l.light ? 1 : 0);
}

TStreamable* loadLabel(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  std::string text = s.readStr();
  uint16_t link = s.readWord();
  bool light = s.readByte() != 0;
  if (!s.ok()) return nullptr;
  auto* l = new LoadedLabel(f.bounds(), text);
  f.applyTo(*l);
  l->light = light;
  // Waits for the whole window because the control may have been inserted after its label. Any
  // kind of view will do as the link, so there is no type check as for a history.
  ResolveLater([l, link](const SubviewList& subs) { l->link = SubviewAt(subs, link); });
  return l;
}

void storeHistory(TStream& s, const TGwHistory& h) {
  StoreViewFields(s, h);
  s.writeWord(ref(h, h.link));
  s.writeByte(h.historyId);
  // Both history kinds are written by this function; the cast decides whether the strings follow.
  if (auto* lh = dynamic_cast<const TGwListHistory*>(&h)) PutStringList(s, lh->list);
}

// The input line is not known yet, so the history is built with a null link and gets it once the
// siblings are there. A sibling that is no TGwInputLine leaves it null.
template <typename History>
TStreamable* loadHistoryOf(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  uint16_t link = s.readWord();
  uint8_t id = s.readByte();
  std::vector<std::string> list;
  if constexpr (std::is_same_v<History, TGwListHistory>) list = GetStringList(s);
  if (!s.ok()) return nullptr;
  History* h;
  if constexpr (std::is_same_v<History, TGwListHistory>)
    h = new Stored<TGwListHistory>(f.bounds(), nullptr, id, std::move(list));
  else
    h = new Stored<History>(f.bounds(), nullptr, id);
  f.applyTo(*h);
  ResolveLater([h, link](const SubviewList& subs) { h->link = peer<TGwInputLine>(subs, link); });
  return dynamic_cast<TStreamable*>(h);
}

// Value, selected item, item count and then the captions, for all cluster kinds alike; the type id
// alone tells them apart.
void storeCluster(TStream& s, const TGwCluster& c) {
  StoreViewFields(s, c);
  s.writeWord(c.value);
  s.writeWord(static_cast<uint16_t>(c.sel));
  s.writeWord(static_cast<uint16_t>(c.strings.size()));
  for (const std::string& i : c.strings) s.writeStr(i);
}

template <typename Cluster>
TStreamable* loadClusterOf(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  uint16_t value = s.readWord();
  int sel = static_cast<int16_t>(s.readWord());
  uint16_t count = s.readWord();
  // A string takes at least its length byte, so more items than bytes left cannot be right.
  if (count > s.remaining()) s.fail();
  std::vector<std::string> items;
  for (uint16_t i = 0; i < count && s.ok(); ++i) items.push_back(s.readStr());
  // 0 is allowed even without items, being the selection of an empty cluster. Otherwise the item
  // has to exist: with 3 items, 2 passes and 3 fails.
  if (sel < 0 || (sel > 0 && sel >= count)) s.fail();
  if (!s.ok()) return nullptr;
  auto* c = new Stored<Cluster>(f.bounds(), std::move(items));
  f.applyTo(*c);
  c->value = value;
  c->sel = sel;
  return c;
}

void storeInputLine(TStream& s, const TGwInputLine& l) {
  StoreViewFields(s, l);
  for (int w : {l.maxLen, l.curPos, l.firstPos, l.selStart, l.selEnd})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeStr(l.data);
  const auto* stored = dynamic_cast<const TStreamable*>(l.font);
  // The system font is not written, nor is one without a stored form; the marker is then 0 and the
  // loader passes a null font. The marker comes before the rectangle and flags, the font itself
  // after them.
  const bool own = stored && l.font != SysFont;
  s.writeLong(own ? 1 : 0);
  for (int w : {l.textRect.a.x, l.textRect.a.y, l.textRect.b.x, l.textRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeByte(l.flags);
  if (own) s.put(stored);
}

// `make` builds the line from its bounds, length, font and flags.
template <typename Make>
TStreamable* loadInputLineAs(TStream& s, Make make) {
  StoredViewFields f = ReadViewFields(s);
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
      // From here the list owns the font, so a failure further down needs no clean-up for it.
      // `font` points into the same object as `p`.
      inputLineFonts().emplace_back(p);
    }
  }
  // A line has to hold at least one character. Failing the stream again does no harm when it has
  // failed already.
  if (!s.ok() || w[0] < 1) {
    s.fail();
    return nullptr;
  }
  TGwInputLine* l = make(f.bounds(), w[0], font, flags);
  f.applyTo(*l);
  // Cut to the maximum length first, so that the positions below are held to the text that is
  // really kept. With five characters kept, a stored cursor position of 9 becomes 5.
  l->data = text.substr(0, static_cast<size_t>(w[0]));
  const int len = static_cast<int>(l->data.size());
  auto clamp = [len](int v) { return v < 0 ? 0 : v > len ? len : v; };
  l->curPos = clamp(w[1]);
  l->firstPos = clamp(w[2]);
  l->selStart = clamp(w[3]);
  l->selEnd = clamp(w[4]);
  // Needs the final font and size, and replaces the rectangle that was skipped in the record.
  l->setupTextRect();
  return dynamic_cast<TStreamable*>(l);
}

TStreamable* loadInputLine(TStream& s) {
  return loadInputLineAs(s, [](const fw::TRect& r, int n, TGwFont* f, uint8_t flags) {
    return new Stored<TGwInputLine>(r, n, f, flags);
  });
}

TStreamable* loadFileInputLine(TStream& s) {
  return loadInputLineAs(s, [](const fw::TRect& r, int n, TGwFont* f, uint8_t flags) {
    // This constructor takes only bounds and length, so font and flags are set afterwards. Without
    // a stored font the line keeps the one its constructor chose.
    auto* l = new Stored<TGwFileInputLine>(r, n);
    if (f) l->font = f;
    l->flags = flags;
    return l;
  });
}

void storeListBox(TStream& s, const TGwListBox& l) {
  StoreViewFields(s, l);
  // File and directory lists are filled from the disk again, so their positions go out as zeros
  // and their entries not at all.
  const bool reread =
      dynamic_cast<const TGwFileList*>(&l) || dynamic_cast<const TGwDirListBox*>(&l);
  storeListViewerFields(s, l, !reread);
  if (dynamic_cast<const TGwDirListBox*>(&l)) {
    // The directory list's record ends with a string and a word that carry nothing; loadRereadList
    // has to read both to stay in step.
    s.writeStr("");
    s.writeWord(0);
  } else if (!reread) {
    PutStringList(s, l.list);
  }
}

// The file and directory lists: their entries are read again.
template <typename List>
TStreamable* loadRereadList(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  ListViewerWords w = readListViewerWords(s);
  if constexpr (std::is_same_v<List, TGwDirListBox>) {
    s.readStr();
    s.readWord();
  }
  if (!s.ok()) return nullptr;
  auto* l = new Stored<List>(f.bounds(), w.numCols, nullptr);
  f.applyTo(*l);
  // Positions and range start at zero, and the list is empty until its dialog reads the directory.
  w.top = w.focused = 0;
  resolveListViewer(l, w, 0);
  return l;
}

TStreamable* loadFileInfoPane(TStream& s) {
  StoredViewFields f = ReadViewFields(s);
  if (!s.ok()) return nullptr;
  auto* p = new Stored<TGwFileInfoPane>(f.bounds());
  f.applyTo(*p);
  return p;
}

}  // namespace

// The far corner is origin plus size: origin (2, 3) and size (10, 4) give the rectangle (2,
// 3)-(12, 7).
fw::TRect StoredViewFields::bounds() const {
  return fw::TRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
}

void StoredViewFields::applyTo(fw::TView& to) const {
  to.origin = origin;
  to.size = size;
  to.cursor = cursor;
  to.growMode = growMode;
  to.dragMode = dragMode;
  to.helpCtx = helpCtx;
  // Focus, selection, dragging and the other running bits stay as the new view has them; the rest
  // comes from the record. A view stored while focused does not come back claiming the focus.
  to.state = static_cast<uint16_t>((to.state & ~kStoredState) | (state & kStoredState));
  to.options = options;
  to.eventMask = eventMask;
}

// LoadViewFields needs a view to fill, while the loaders need the bounds before they can construct
// theirs; a scratch view bridges the two. The fields are returned even on failure, so callers have
// to check the stream before using them.
StoredViewFields ReadViewFields(TStream& s) {
  fw::TView v{fw::TRect(0, 0, 0, 0)};
  LoadViewFields(s, v);
  if (!onScreen(v)) s.fail();
  StoredViewFields f;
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

// Places count from 1, which leaves 0 for no reference: no owner, no view, or a view that is not
// stored with the owner. The list is built anew on each call, so the owner's subviews must not
// change while it is being stored.
uint16_t SubviewRef(const fw::TView& self, const fw::TView* other) {
  if (!self.owner || !other) return 0;
  const auto subs = storedSubviews(*self.owner);
  for (size_t i = 0; i < subs.size(); ++i)
    if (subs[i] == other) return static_cast<uint16_t>(i + 1);
  return 0;
}

// Runs when the innermost window being read is complete, and not at all if that window fails.
// Outside any window there are no siblings to refer to and the function is dropped.
void ResolveLater(std::function<void(const SubviewList&)> fix) {
  if (!fixups().empty()) fixups().back().push_back(std::move(fix));
}

// Place 1 is subs[0]. With three subviews, 0, -1 and 4 all give null.
fw::TView* SubviewAt(const SubviewList& subs, int ref) {
  return ref >= 1 && ref <= static_cast<int>(subs.size()) ? subs[static_cast<size_t>(ref - 1)]
                                                          : nullptr;
}

void StoreWindowRecord(TStream& s, const fw::TWindow& d) {
  StoreViewFields(s, d);
  s.writeByte(d.flags);
  for (int w : {d.zoomRect.a.x, d.zoomRect.a.y, d.zoomRect.b.x, d.zoomRect.b.y})
    s.writeWord(static_cast<uint16_t>(w));
  s.writeWord(static_cast<uint16_t>(d.number));
  s.writeWord(static_cast<uint16_t>(d.palette));
  s.writeStr(d.title);
  // The same list SubviewRef builds, so the places the subviews write for one another agree with
  // the order they are written in here.
  const auto subs = storedSubviews(d);
  s.writeWord(static_cast<uint16_t>(subs.size()));
  for (const fw::TView* v : subs) PutView(s, v);
  // Stay 0 when there is no current view or when the frame was left out of the list; the loader
  // takes 0 as none.
  uint16_t current = 0, frame = 0;
  for (size_t i = 0; i < subs.size(); ++i) {
    if (subs[i] == d.current) current = static_cast<uint16_t>(i + 1);
    if (subs[i] == d.frame) frame = static_cast<uint16_t>(i + 1);
  }
  s.writeWord(current);
  s.writeWord(frame);
}

// Entry point for window types defined elsewhere. The window `make` returns also has to be a
// TStreamable, since the result is found by casting to it. `extra` runs after the references are
// resolved and may fail the stream.
TStreamable* LoadWindowRecord(
    TStream& s, const std::function<fw::TWindow*(const fw::TRect&, const std::string&)>& make,
    const std::function<void(TStream&, fw::TWindow&, const SubviewList&)>& extra) {
  return loadWindowAs<fw::TWindow>(s, make, extra);
}

// Writes only what a scroller adds. The caller stores the view's fields first, although
// LoadScrollerFields reads both parts.
void StoreScrollerFields(TStream& s, const fw::TScroller& sc) {
  s.writeWord(ref(sc, sc.hScrollBar));
  s.writeWord(ref(sc, sc.vScrollBar));
  for (int w : {sc.delta.x, sc.delta.y, sc.limit.x, sc.limit.y})
    s.writeWord(static_cast<uint16_t>(w));
}

void LoadScrollerFields(TStream& s, fw::TScroller& sc) {
  StoredViewFields f = ReadViewFields(s);
  uint16_t h = s.readWord(), v = s.readWord();
  int w[4];
  for (int& x : w) x = static_cast<int16_t>(s.readWord());
  // Neither the scroll position nor the extent can be negative. The check comes before anything is
  // applied, so a refused record leaves the scroller as it was.
  if (w[0] < 0 || w[1] < 0 || w[2] < 0 || w[3] < 0) s.fail();
  if (!s.ok()) return;
  f.applyTo(sc);
  sc.delta = fw::TPoint{w[0], w[1]};
  sc.limit = fw::TPoint{w[2], w[3]};
  // The scroller is held by address until its window is complete, so it must not be moved or
  // destroyed before then.
  fw::TScroller* p = &sc;
  ResolveLater([p, h, v](const SubviewList& subs) {
    p->hScrollBar = peer<fw::TScrollBar>(subs, h);
    p->vScrollBar = peer<fw::TScrollBar>(subs, v);
  });
}

// An empty list is a single zero word, which comes back as a null object; otherwise a temporary
// collection carries the strings.
void PutStringList(TStream& s, const std::vector<std::string>& list) {
  if (list.empty()) {
    s.writeWord(0);
    return;
  }
  StringCollection c(list);
  s.put(&c);
}

std::vector<std::string> GetStringList(TStream& s) {
  TStreamable* p = s.get();
  // Null is how an empty list is stored, so it is no error by itself; callers check the stream to
  // tell it from a failed read.
  if (!p) return {};
  auto* c = dynamic_cast<StringCollection*>(p);
  std::vector<std::string> out;
  if (c)
    out = std::move(c->items);
  else
    s.fail();
  delete p;
  return out;
}

// Works for views that are no TStreamable, as TStoredView finds the form to write. A null view and
// one of no known kind both become a lone zero word with no record behind it.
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

namespace {

// A kind of stored view: how to tell a view is of it, its record's type id
// and how the record is written.
struct StoredKind {
  // Tried in table order, so a test only has to be right for views that the entries above it have
  // let through.
  bool (*is)(const fw::TView&);
  // A function and not a number, because menus and views with a form of their own have an id that
  // depends on the view.
  uint16_t (*id)(const fw::TView&);
  void (*store)(TStream&, const fw::TView&);
};

// True for derived types as well, which is why the order of kStoredKinds matters.
template <typename T>
bool isA(const fw::TView& v) {
  return dynamic_cast<const T*>(&v) != nullptr;
}
template <uint16_t Id>
uint16_t idIs(const fw::TView&) {
  return Id;
}
// Fits a typed store function to the table's signature. T may be a base of the type tested, as
// with the cluster kinds, which share storeCluster. The cast throws on a view of another type, so
// `is` has to have accepted it.
template <typename T, void (*Store)(TStream&, const T&)>
void storeAs(TStream& s, const fw::TView& v) {
  Store(s, dynamic_cast<const T&>(v));
}

bool isMenu(const fw::TView& v) { return MenuStreamId(v) != 0; }
// Compares the exact type: a cast to fw::TView would match every view and hide the entries below
// it.
bool isPlainView(const fw::TView& v) { return typeid(v) == typeid(fw::TView); }
uint16_t ownId(const fw::TView& v) { return dynamic_cast<const TStreamable&>(v).streamId(); }

void storeImageButton(TStream& s, const TGwImageButton& b) {
  storeButton(s, b);
  s.put(b.image);
}
void storeStaticText(TStream& s, const TGwStaticText& t) {
  StoreViewFields(s, t);
  s.writeStr(t.text);
}
void storeParamText(TStream& s, const TGwParamText& t) {
  storeStaticText(s, t);
  s.writeWord(static_cast<uint16_t>(t.paramCount));
}
void storePlainView(TStream& s, const fw::TView& v) { StoreViewFields(s, v); }
void storeListViewer(TStream& s, const TGwListViewer& l) {
  StoreViewFields(s, l);
  storeListViewerFields(s, l, true);
}
// Calls the view's own store(). A type that reaches this must write itself and not go through
// TStoredView, or the two would call each other endlessly.
void storeOwnForm(TStream& s, const fw::TView& v) { dynamic_cast<const TStreamable&>(v).store(s); }
// For scrollers without a form of their own. The type behind them is not recorded, so they are
// read back as a LoadedScroller, which draws nothing.
void storeScroller(TStream& s, const TGwScroller& sc) {
  StoreViewFields(s, sc);
  StoreScrollerFields(s, sc);
}

// Most derived first: a view is stored as the first kind it is of.
const StoredKind kStoredKinds[] = {
    {isA<TGwChDirDialog>, idIs<1066>, storeAs<TGwChDirDialog, storeChDirDialog>},
    {isA<TGwFileInfoDialog>, idIs<1067>, storeAs<TGwFileDialog, storeFileDialog>},
    {isA<TGwFileDialog>, idIs<1063>, storeAs<TGwFileDialog, storeFileDialog>},
    {isA<TGwDialog>, idIs<1010>, storeAs<fw::TWindow, StoreWindowRecord>},
    {isA<TGwWindow>, idIs<1008>, storeAs<fw::TWindow, StoreWindowRecord>},
    {isA<TGwFileInputLine>, idIs<1060>, storeAs<TGwInputLine, storeInputLine>},
    {isA<TGwInputLine>, idIs<1011>, storeAs<TGwInputLine, storeInputLine>},
    {isA<TGwFileList>, idIs<1061>, storeAs<TGwListBox, storeListBox>},
    {isA<TGwDirListBox>, idIs<1064>, storeAs<TGwListBox, storeListBox>},
    {isA<TGwSortedListBox>, idIs<1024>, storeAs<TGwListBox, storeListBox>},
    {isA<TGwListBox>, idIs<1016>, storeAs<TGwListBox, storeListBox>},
    {isA<TGwListHistory>, idIs<1026>, storeAs<TGwHistory, storeHistory>},
    {isA<TGwHistory>, idIs<1019>, storeAs<TGwHistory, storeHistory>},
    {isA<TGwImageButton>, idIs<1025>, storeAs<TGwImageButton, storeImageButton>},
    {isA<TGwButton>, idIs<1012>, storeAs<TGwButton, storeButton>},
    {isA<TGwLabel>, idIs<1018>, storeAs<TGwLabel, storeLabel>},
    {isA<TGwParamText>, idIs<1020>, storeAs<TGwParamText, storeParamText>},
    {isA<TGwStaticText>, idIs<1017>, storeAs<TGwStaticText, storeStaticText>},
    {isA<TGwFileTypeButtons>, idIs<1065>, storeAs<TGwCluster, storeCluster>},
    {isA<TGwRadioButtons>, idIs<1014>, storeAs<TGwCluster, storeCluster>},
    {isA<TGwCheckBoxes>, idIs<1015>, storeAs<TGwCluster, storeCluster>},
    {isA<TGwCluster>, idIs<1013>, storeAs<TGwCluster, storeCluster>},
    {isA<TGwFileInfoPane>, idIs<1062>, storePlainView},
    {isMenu, MenuStreamId, StoreMenuView},
    {isPlainView, idIs<1001>, storePlainView},
    {isA<TGwListViewer>, idIs<TGwListViewer::kStreamId>, storeAs<TGwListViewer, storeListViewer>},
    {isA<TStreamable>, ownId, storeOwnForm},
    {isA<TGwScroller>, idIs<1006>, storeAs<TGwScroller, storeScroller>},
};

// Null when no entry fits; TStoredView then reports id 0 and writes nothing.
const StoredKind* kindOf(const fw::TView& v) {
  for (const StoredKind& k : kStoredKinds)
    if (k.is(v)) return &k;
  return nullptr;
}

}  // namespace

uint16_t TStoredView::streamId() const {
  const StoredKind* k = kindOf(v_);
  return k ? k->id(v_) : 0;
}

void TStoredView::store(TStream& s) const {
  if (const StoredKind* k = kindOf(v_)) k->store(s, v_);
}

// Each id has to match the one in kStoredKinds that writes the record, or a record would be read
// by the wrong loader.
void RegisterGwDialogRecords() {
  RegisterType(kStringCollectionId, &StringCollection::load);
  RegisterType(1010, &loadDialogOf<TGwDialog>);
  RegisterType(1011, &loadInputLine);
  RegisterType(1012, &loadButtonOf<TGwButton>);
  // PlainCluster stands in for the base cluster; it has no entry of its own and so is stored as
  // 1013 again.
  RegisterType(1013, &loadClusterOf<PlainCluster>);
  RegisterType(1014, &loadClusterOf<TGwRadioButtons>);
  RegisterType(1015, &loadClusterOf<TGwCheckBoxes>);
  RegisterType(1016, &loadListOf<TGwListBox>);
  RegisterType(1017, &loadStaticTextOf<TGwStaticText>);
  RegisterType(1018, &loadLabel);
  RegisterType(1019, &loadHistoryOf<TGwHistory>);
  RegisterType(1020, &loadStaticTextOf<TGwParamText>);
  RegisterType(1024, &loadListOf<TGwSortedListBox>);
  RegisterType(1025, &loadButtonOf<TGwImageButton>);
  RegisterType(1026, &loadHistoryOf<TGwListHistory>);
  RegisterType(1060, &loadFileInputLine);
  RegisterType(1061, &loadRereadList<TGwFileList>);
  RegisterType(1062, &loadFileInfoPane);
  RegisterType(1063, &loadFileDialog<TGwFileDialog>);
  RegisterType(1064, &loadRereadList<TGwDirListBox>);
  RegisterType(1065, &loadClusterOf<TGwFileTypeButtons>);
  RegisterType(1066, &loadChDirDialog);
  RegisterType(1067, &loadFileDialog<TGwFileInfoDialog>);
  RegisterType(TGwScrollBar::kStreamId, &TGwScrollBar::load);
}

// The plain window and view kinds, kept apart from the dialog's. A dialog that holds a plain view
// or a scroller needs these loaders as well, since its subviews are read by their own ids.
void RegisterGwViewRecords() {
  RegisterType(kStringCollectionId, &StringCollection::load);
  RegisterType(1001, &loadPlainView);
  RegisterType(1006, &loadScroller);
  RegisterType(1007, &loadListOf<TGwListViewer>);
  RegisterType(1008, &loadWindow);
}

}  // namespace gw
