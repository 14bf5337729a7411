// The initial-data dialogs on the screen: building them from their layouts,
// their commands, and the message boxes of their checks.
#include "init_dlg.h"

#include <vector>

#include "commands.h"
#include "editor_app.h"
#include "init_flow.h"
#include "task_records.h"

namespace kvordesk {

using namespace fw;

namespace {

// The checks' boxes, as message boxes on the desktop.
struct BoxPrompts : InitPrompts {
  void error(const std::string& t) override { messageBox(t, mfError | mfOKButton); }
  void info(const std::string& t) override { messageBox(t, mfInformation | mfOKButton); }
  bool confirm(const std::string& t) override {
    return messageBox(t, mfInformation | mfOKCancel) != cmCancel;
  }
  bool ask(const std::string& t) override {
    return messageBox(t, mfError | mfOKCancel) != cmCancel;
  }
};

TRect rectOf(const LayoutRect& r) { return TRect(r.ax, r.ay, r.bx, r.by); }

// Destroys a dialog when its scope ends, also when the program ends inside it.
struct Owned {
  TView* p;
  ~Owned() {
    if (p) destroy(p);
  }
};

// Runs a sub-dialog in the application group on `record` (cmCancel discards).
uint16_t runOn(TDialog* d, void* record) {
  // A null result here counts as Cancel and leaves the record untouched. The record is passed
  // untyped, so it must be the one that the dialog's layout describes.
  d = TProgram::application->validView(d);
  if (!d) return cmCancel;
  Owned guard{d};
  d->setData(record);
  uint16_t result = TProgram::application->execView(d);
  if (result != cmCancel) d->getData(record);
  return result;
}

// Shows the page of condition Step: with Step 0 the name reads U1 and the controls take
// initZnachTmp[0]. The caller must have stored the old page first, because setData overwrites the
// controls.
void showStep(TInitAltDlg& d) {
  // The condition's name is the dialog's one static text that is not a label.
  TView* name = d.firstThat(
      [](TView* v) { return dynamic_cast<TStaticText*>(v) && !dynamic_cast<TLabel*>(v); });
  if (name) static_cast<TStaticText*>(name)->setText("U" + std::to_string(Step + 1));
  d.setData(&initZnachTmp[Step]);
  d.drawView();
}

}  // namespace

// Controls are created in two passes, because a label needs a pointer to the control it links to,
// which may stand later in the layout. Each view keeps its control's index in views, so the
// insertion at the end still follows the layout's order. Returns null when tryNew yields no
// dialog.
template <class D>
D* buildDialog(const DialogLayout& layout) {
  auto* d = tryNew<D>(rectOf(layout.r), layout.title);
  if (!d) return nullptr;
  using Kind = ControlSpec::Kind;
  std::vector<TView*> views(layout.controls.size(), nullptr);
  for (size_t i = 0; i < views.size(); ++i) {
    const ControlSpec& c = layout.controls[i];
    TRect r = rectOf(c.r);
    switch (c.kind) {
      case Kind::Input:
        views[i] = new TInputLine(r, c.len);
        break;
      case Kind::Radio:
        views[i] = new TRadioButtons(r, c.items);
        break;
      case Kind::Button:
        views[i] = new TButton(r, c.text, c.command, c.isDefault ? bfDefault : bfNormal);
        break;
      case Kind::Static:
        views[i] = new TStaticText(r, c.text);
        break;
      // Left null here and filled in by the second pass.
      case Kind::Label:
        break;
    }
  }
  for (size_t i = 0; i < views.size(); ++i) {
    const ControlSpec& c = layout.controls[i];
    if (c.kind == Kind::Label)
      views[i] = new TLabel(rectOf(c.r), c.text, c.link >= 0 ? views[c.link] : nullptr);
  }
  for (TView* v : views) d->insert(v);
  d->selectNext(false);
  return d;
}

// The template's body is in this file and not in the header, so a new dialog type needs its own
// instantiation here or it will not link.
template TDialog* buildDialog<TDialog>(const DialogLayout&);
template TInitDlg* buildDialog<TInitDlg>(const DialogLayout&);
template TInitAltDlg* buildDialog<TInitAltDlg>(const DialogLayout&);

TInitDlg::TInitDlg(const TRect& bounds, std::string_view title) : TDialog(bounds, title) {}

// The base class goes first, and an event that is no longer a command after that is left alone.
// cmOk (128) is this dialog's own command, distinct from the framework's cmOK (10), so the button
// reaches onOk, which decides whether the dialog may end.
void TInitDlg::handleEvent(TEvent& event) {
  TDialog::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmUsl:
      inputUsl();
      break;
    case cmKrit:
      inputKrit();
      break;
    case cmAlt:
      inputAlt();
      break;
    case cmVer:
      inputVer();
      break;
    case cmLpr:
      inputLpr();
      break;
    case cmZnach:
      inputZnach();
      break;
    case cmOk:
      onOk();
      break;
    case cmTaskNew:
      taskNew();
      break;
    default:
      return;
  }
  clearEvent(event);
}

namespace {

// The common opening steps on what the main dialog shows now.
bool opens(TInitDlg& d, SubDialog which) {
  // Reads the controls into a local record, so the checks get what is typed now without this step
  // writing to initData1.
  InitDataDlg typed;
  d.getData(&typed);
  BoxPrompts p;
  return mayOpen(which, typed, p);
}

}  // namespace

void TInitDlg::inputUsl() {
  if (opens(*this, SubDialog::Usl))
    runOn(buildDialog<TDialog>(uslDialogLayout(numUslTmp)), &initTextUslTmp);
}

void TInitDlg::inputAlt() {
  if (opens(*this, SubDialog::Alt))
    runOn(buildDialog<TDialog>(altDialogLayout(numAltTmp)), &initTextAltTmp);
}

void TInitDlg::inputKrit() {
  if (opens(*this, SubDialog::Krit))
    runOn(buildDialog<TDialog>(kritDialogLayout(numKritTmp)), kritRecordTmp(numKritTmp).data);
}

void TInitDlg::inputLpr() {
  if (opens(*this, SubDialog::Lpr))
    runOn(buildDialog<TDialog>(lprDialogLayout(numKritTmp)), &initLprTmp);
}

void TInitDlg::inputVer() {
  if (opens(*this, SubDialog::Ver))
    runOn(buildDialog<TDialog>(verDialogLayout(numUslTmp)), &initVerTmp);
}

// Does not use runOn, because the record changes while the dialog runs: closing must store into
// the page shown last, not the first one. If Next has moved Step from 0 to 1, OK fills
// initZnachTmp[1]; Cancel drops only that page's edits, since page 0 was stored on leaving it.
void TInitDlg::inputZnach() {
  if (!opens(*this, SubDialog::Znach)) return;
  auto* d = TProgram::application->validView(
      buildDialog<TInitAltDlg>(znachDialogLayout(numKritTmp, numAltTmp)));
  if (!d) return;
  Owned guard{d};
  Step = 0;
  d->setData(&initZnachTmp[0]);
  uint16_t result = TProgram::application->execView(d);
  if (result != cmCancel) d->getData(&initZnachTmp[Step]);
}

void TInitDlg::taskNew() {
  BoxPrompts p;
  if (!newTask(p)) return;
  setData(&initData1);
  drawView();
}

// The controls are stored first, because checkTask is given only the prompts and no typed values.
// A zero from okCommand keeps the dialog open.
void TInitDlg::onOk() {
  getData(&initData1);
  if (uint16_t command = okCommand(testOnInput())) endModal(command);
}

int16_t TInitDlg::testOnInput() {
  BoxPrompts p;
  return checkTask(p);
}

TInitAltDlg::TInitAltDlg(const TRect& bounds, std::string_view title) : TDialog(bounds, title) {}

void TInitAltDlg::handleEvent(TEvent& event) {
  TDialog::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNextZnach:
      inputNextZnach();
      break;
    case cmPrevZnach:
      inputPrevZnach();
      break;
    default:
      return;
  }
  clearEvent(event);
}

// The shown page must be stored before Step moves, or its values would land in another condition's
// record.
void TInitAltDlg::inputNextZnach() {
  getData(&initZnachTmp[Step]);
  Step = nextStep(Step, numUslTmp);
  showStep(*this);
}

void TInitAltDlg::inputPrevZnach() {
  getData(&initZnachTmp[Step]);
  Step = prevStep(Step, numUslTmp);
  showStep(*this);
}

void TEditorApp::numbers() {
  auto* d = validView(buildDialog<TInitDlg>(mainDialogLayout()));
  if (!d) return;
  Owned guard{d};
  copyTaskToEdit();
  d->setData(&initData1);
  uint16_t result = deskTop->execView(d);
  if (result != cmCancel) d->getData(&initData1);
  // This runs after Cancel too; the answer of finishMainDialog alone decides about the two
  // commands, which are switched together.
  switch (finishMainDialog(result)) {
    case CommandChange::Enable:
      enableCommand(cmDecision);
      enableCommand(cmTaskSave);
      break;
    case CommandChange::Disable:
      disableCommand(cmDecision);
      disableCommand(cmTaskSave);
      break;
    case CommandChange::Keep:
      break;
  }
}

}  // namespace kvordesk
