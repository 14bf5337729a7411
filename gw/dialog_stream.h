// The stored form of the layer's dialogs and their controls, as the
// resource bundle keeps them. After its registered type id each record holds
// the 22 view bytes, then (little-endian; a reference is a word: the 1-based
// place of a sibling among the dialog's stored subviews, 0 for none):
//   1010 dialog: window flags (byte), zoom rectangle (4 words), number, palette
//        (words), title (string); the subviews but the frame: count (word),
//        each as a registered object; the current one's reference. The frame
//        is the dialog's own.
//   1063 file dialog: the dialog, its wildcard (80 bytes: length byte and 79
//        characters), references to its file-name line and file list; it
//        reads the current directory when loaded.
//   1066 change-directory dialog: the dialog, references to its directory
//        list, directory line, OK and change buttons; it shows the current
//        directory when loaded.
//   1011 input line (1060 the file dialog's): maximum length, caret, first
//        shown, selection start and end (words), text (string); a font
//        reference (4 bytes, 0 = the system font, else a font object
//        follows), text rectangle (4 words), flags.
//   1012 button: title (string), command (word), flags, default (bytes).
//   1017 static text: text (string).
//   1018 label: text (string), reference to its control, lit (byte).
//   1019 history: reference to its input line, history id (byte).
//   1061 file list, 1064 directory list: references to the horizontal and
//        vertical bars, columns, top item, focused item, range (words); the
//        directory list adds its directory (string) and current entry
//        (word). The entries are read again, not stored.
#pragma once

#include "framework/view.h"
#include "gw/stream.h"

namespace gw {

// Registers the dialogs, their controls and the scroll bar.
void RegisterGwDialogRecords();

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

}  // namespace gw
