// The stored form of the layer's dialogs and their controls, as the
// resource bundle keeps them. After its registered type id each record holds
// the 22 view bytes, then (little-endian):
//   1010 dialog: window flags (byte), zoom rectangle (4 words), number, palette
//        (words), title (string); the subviews but the frame: count (word),
//        each as a registered object; the current one's index (word, 1-based
//        in that order, 0 for none). The frame is the dialog's own.
//   1011 input line: maximum length, caret, first shown, selection start and
//        end (words), text (string); a font reference (4 bytes, 0 = the system
//        font, else a font object follows), text rectangle (4 words), flags.
//   1012 button: title (string), command (word), flags, default (bytes).
//   1017 static text: text (string).
//   1018 label: text (string), the linked subview's index (word, as above),
//        lit (byte).
#pragma once

#include "framework/view.h"
#include "gw/stream.h"

namespace gw {

// Registers the dialog, input line, button, static text and label.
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
