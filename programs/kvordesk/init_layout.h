// What the initial-data dialogs hold, where, and in which order: one layout
// per dialog and count, built into views elsewhere. The order of the data
// controls is the order of the fields of the record the dialog edits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvordesk {

struct LayoutRect {
  int ax, ay, bx, by;
  bool operator==(const LayoutRect&) const = default;
};

struct ControlSpec {
  enum class Kind { Label, Input, Radio, Button, Static };
  Kind kind;
  LayoutRect r;
  std::string text;                // code page 866; a radio cluster's items in `items`
  std::vector<std::string> items;  // radio buttons
  int len = 0;                     // input line: bytes of its data, terminator included
  uint16_t command = 0;            // button
  bool isDefault = false;          // button
  int link = -1;                   // label: index of the control it names, -1 none
};

struct DialogLayout {
  LayoutRect r;
  std::string title;
  std::vector<ControlSpec> controls;
  int pageName = -1;  // value dialog: the static text naming the condition shown
  // Bytes of data the controls carry, in insertion order.
  std::size_t dataSize() const;
};

// The main dialog (in the desktop's coordinates).
DialogLayout mainDialogLayout();
// The sub-dialogs for n conditions, alternatives or criteria (in screen
// coordinates); counts outside the ones they serve are kept within them.
DialogLayout uslDialogLayout(int n);
DialogLayout altDialogLayout(int n);
DialogLayout kritDialogLayout(int n);
DialogLayout lprDialogLayout(int n);
DialogLayout verDialogLayout(int n);
DialogLayout znachDialogLayout(int n, int m);  // n criteria, m alternatives

}  // namespace kvordesk
