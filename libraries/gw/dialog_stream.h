// The stored form of the layer's views, windows, dialogs and controls, as
// the resource bundle keeps them. After its registered type id each record
// holds the 22 view bytes, then (little-endian; a reference is a word: the
// 1-based place of a sibling among the window's stored subviews, 0 for none;
// a list is a registered string collection, 0 for an empty one):
//   1001 plain view: nothing more.
//   1008 window, 1010 dialog: window flags (byte), zoom rectangle (4 words),
//        number, palette (words), title (string); the subviews, the frame
//        among them: count (word), each as a registered object; references
//        to the current one and to the frame. The stored subviews replace
//        whatever the window makes for itself.
//   1063 file dialog, 1067 file dialog with information: the dialog, its
//        wildcard (80 bytes: length byte and 79 characters), references to
//        its file-name line and file list; it reads the current directory
//        when loaded.
//   1066 change-directory dialog: the dialog, references to its directory
//        list, directory line, OK and change buttons; it shows the current
//        directory when loaded.
//   1006 scroller: references to the horizontal and vertical bars, delta and
//        limit (2 words each).
//   1007 list viewer: references to the horizontal and vertical bars,
//        columns, top item, focused item, range (words). 1016 list box and
//        1024 sorted list box add their list.
//   1011 input line (1060 the file dialog's): maximum length, caret, first
//        shown, selection start and end (words), text (string); a font
//        reference (4 bytes, 0 = the system font, else a font object
//        follows), text rectangle (4 words), flags.
//   1012 button: title (string), command (word), flags, default (bytes);
//        1025 image button adds its image as a registered object.
//   1013 cluster, 1014 radio buttons, 1015 check boxes, 1065 file-type
//        buttons: value, selected item (words), item count (word), items
//        (strings).
//   1017 static text: text (string); 1020 parameter text adds the number of
//        parameters (word).
//   1018 label: text (string), reference to its control, lit (byte).
//   1019 history: reference to its input line, history id (byte); 1026 list
//        history adds its list.
//   1061 file list, 1064 directory list: the list viewer's words with the
//        bars' references, top, focused and range stored as 0; the directory
//        list adds its directory (string) and current entry (word). The
//        entries are read again, not stored.
//   1062 file information pane: nothing more.
// A record that cannot be read whole, or whose subview cannot be read or is
// no view, is damaged: the stream fails and nothing of it is kept.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/scroller.h"
#include "framework/view.h"
#include "framework/window.h"
#include "gw/stream.h"

namespace gw {

// Registers the dialogs, their controls and the scroll bar.
void RegisterGwDialogRecords();
// Registers the plain view, scroller, list viewer and window.
void RegisterGwViewRecords();

// A view of those types (or any stored view) put as a registered object, for
// the bundle writer. A view of a type without a stored form is put as null.
class TStoredView : public TStreamable {
 public:
  explicit TStoredView(const fw::TView& v) : v_(v) {}
  uint16_t streamId() const override;
  void store(TStream& s) const override;

 private:
  const fw::TView& v_;
};

// Puts a view as a registered object (null when it has no stored form).
void PutView(TStream& s, const fw::TView* v);

// For the stored forms of other modules' views and windows.

// The view fields of a record, read before the object is made and copied
// onto it afterwards; a view larger than any screen fails the stream.
struct StoredViewFields {
  fw::TPoint origin, size, cursor;
  uint8_t growMode = 0, dragMode = 0;
  uint16_t helpCtx = 0, state = 0, options = 0, eventMask = 0;

  fw::TRect bounds() const;
  void applyTo(fw::TView& to) const;
};
StoredViewFields ReadViewFields(TStream& s);

using SubviewList = std::vector<fw::TView*>;
// The reference from a subview to a sibling (0 when not one).
uint16_t SubviewRef(const fw::TView& self, const fw::TView* other);
// Runs `fix` once the window being read has all its subviews.
void ResolveLater(std::function<void(const SubviewList&)> fix);
fw::TView* SubviewAt(const SubviewList& subs, int ref);

// The window record; `make` makes the window from its bounds and title,
// `extra` reads what the window's type adds (failing the stream when it
// cannot).
void StoreWindowRecord(TStream& s, const fw::TWindow& w);
TStreamable* LoadWindowRecord(
    TStream& s, const std::function<fw::TWindow*(const fw::TRect&, const std::string&)>& make,
    const std::function<void(TStream&, fw::TWindow&, const SubviewList&)>& extra);

// The scroller's fields after the view's (its bars resolved later).
void StoreScrollerFields(TStream& s, const fw::TScroller& sc);
void LoadScrollerFields(TStream& s, fw::TScroller& sc);

// A list of strings as a registered string collection (null when empty).
void PutStringList(TStream& s, const std::vector<std::string>& list);
// Null gives an empty list; another object fails the stream.
std::vector<std::string> GetStringList(TStream& s);

}  // namespace gw
