// buildDialog for the dialog types of the initial-data dialogs.
#include "dialog_builder.h"

#include "init_dlg.h"

namespace kvordesk {

using namespace fw;

namespace {

// Turns a layout description into a dialog filled with views. Controls are created first and
// labels in a second pass, once their targets exist; then all are inserted in layout order and one
// is selected. The index of a view equals the index of its spec, and both label links and callers
// rely on that.
TRect rectOf(const LayoutRect& r) { return TRect(r.ax, r.ay, r.bx, r.by); }

TView* makeControl(const ControlSpec& c) {
  TRect r = rectOf(c.r);
  switch (c.kind) {
    case ControlSpec::Kind::Input:
      return new TInputLine(r, c.len);
    case ControlSpec::Kind::Radio:
      return new TRadioButtons(r, c.items);
    case ControlSpec::Kind::Button:
      return new TButton(r, c.text, c.command, c.isDefault ? bfDefault : bfNormal);
    case ControlSpec::Kind::Static:
      return new TStaticText(r, c.text);
    case ControlSpec::Kind::Label:
      break;
  }
  // Null holds the label's place in the list until the second pass fills it.
  return nullptr;
}

}  // namespace

template <class D>
D* buildDialog(const DialogLayout& layout, std::vector<TView*>* out) {
  auto* d = tryNew<D>(rectOf(layout.r), layout.title);
  if (!d) return nullptr;
  std::vector<TView*> views;
  for (const ControlSpec& c : layout.controls) views.push_back(makeControl(c));
  // Labels last: the control a label names may come after it.
  for (size_t i = 0; i < views.size(); ++i) {
    const ControlSpec& c = layout.controls[i];
    if (c.kind == ControlSpec::Kind::Label)
      views[i] = new TLabel(rectOf(c.r), c.text, c.link >= 0 ? views[c.link] : nullptr);
  }
  for (TView* v : views) d->insert(v);
  d->selectNext(false);
  if (out) *out = std::move(views);
  return d;
}

// The template body is visible only here, so each further dialog type needs its own instantiation
// line.
template TDialog* buildDialog<TDialog>(const DialogLayout&, std::vector<TView*>*);
template TInitDlg* buildDialog<TInitDlg>(const DialogLayout&, std::vector<TView*>*);
template TInitAltDlg* buildDialog<TInitAltDlg>(const DialogLayout&, std::vector<TView*>*);

}  // namespace kvordesk
