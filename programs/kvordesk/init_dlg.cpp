// The initial-data dialogs at work: their commands, the sub-dialogs they run
// on the task records, and the message boxes of their checks.
#include "init_dlg.h"

#include <vector>

#include "commands.h"
#include "dialog_builder.h"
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
    // Everything except cmCancel counts as consent, so closing the box without an answer means no.
    return messageBox(t, mfInformation | mfOKCancel) != cmCancel;
  }
  // Same rule as confirm(), but shown as an error that the user may choose to pass over.
  bool ask(const std::string& t) override {
    return messageBox(t, mfError | mfOKCancel) != cmCancel;
  }
};

// Destroys a dialog when its scope ends, also when the program ends inside it.
struct Owned {
  TView* p;
  ~Owned() {
    if (p) destroy(p);
  }
};

// Runs a sub-dialog in the application group on `record` (cmCancel discards).
uint16_t runOn(TDialog* d, void* record) {
  d = TProgram::application->validView(d);
  if (!d) return cmCancel;
  // Takes over the dialog before any data moves, so each later way out of the function destroys
  // it.
  Owned guard{d};
  d->setData(record);
  // Runs in the application group, not on the desktop as execDialog() does, because the main data
  // dialog is already modal there.
  uint16_t result = TProgram::application->execView(d);
  if (result != cmCancel) d->getData(record);
  return result;
}

}  // namespace

TInitDlg::TInitDlg(const TRect& bounds, std::string_view title) : TDialog(bounds, title) {}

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
    // cmOk is this dialog's own command and is distinct from the framework's cmOK; onOk() decides
    // whether and with which of them the dialog closes.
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
  // The fields are read into a local copy, so a refused opening leaves initData1 as it was.
  InitDataDlg typed;
  d.getData(&typed);
  BoxPrompts p;
  return mayOpen(which, typed, p);
}

}  // namespace

void TInitDlg::inputUsl() {
  // The check must run before the layout is built, because mayOpen() stores the typed count in
  // numUslTmp, which sizes the dialog. The other sub-dialogs depend on the same order.
  if (opens(*this, SubDialog::Usl))
    runOn(buildDialog<TDialog>(uslDialogLayout(numUslTmp)), &initTextUslTmp);
}

void TInitDlg::inputAlt() {
  if (opens(*this, SubDialog::Alt))
    runOn(buildDialog<TDialog>(altDialogLayout(numAltTmp)), &initTextAltTmp);
}

void TInitDlg::inputKrit() {
  // The criteria record depends on the count, so it is fetched with the same numKritTmp that sized
  // the dialog.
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

void TInitDlg::inputZnach() {
  if (!opens(*this, SubDialog::Znach)) return;
  auto* d = TProgram::application->validView(TInitAltDlg::build(numKritTmp, numAltTmp));
  if (!d) return;
  Owned guard{d};
  // Step is shared with the value dialog and selects its page, so it must be 0 when the first page
  // is loaded.
  Step = 0;
  d->setData(&initZnachTmp[0]);
  uint16_t result = TProgram::application->execView(d);
  // Paging may have moved Step, so the visible values go to the current page, not to page 0. Pages
  // left earlier were stored when they were left; cancelling drops only what is typed on the last
  // one.
  if (result != cmCancel) d->getData(&initZnachTmp[Step]);
}

void TInitDlg::taskNew() {
  BoxPrompts p;
  if (!newTask(p)) return;
  // The records were just cleared, so the dialog is reloaded from them and redrawn.
  setData(&initData1);
  drawView();
}

void TInitDlg::onOk() {
  // The typed values are stored first, so the check that follows works on what the dialog shows.
  getData(&initData1);
  // A zero command means the check failed, and the dialog stays open for corrections.
  if (uint16_t command = okCommand(testOnInput())) endModal(command);
}

int16_t TInitDlg::testOnInput() {
  BoxPrompts p;
  return checkTask(p);
}

TInitAltDlg::TInitAltDlg(const TRect& bounds, std::string_view title) : TDialog(bounds, title) {}

TInitAltDlg* TInitAltDlg::build(int n, int m) {
  DialogLayout layout = znachDialogLayout(n, m);
  std::vector<TView*> views;
  auto* d = buildDialog<TInitAltDlg>(layout, &views);
  // pageName is an index into the views and must name a static text in the layout, or this cast
  // would be wrong.
  if (d) d->conditionName = static_cast<TStaticText*>(views[layout.pageName]);
  return d;
}

void TInitAltDlg::showStep() {
  conditionName->setText("U" + std::to_string(Step + 1));
  setData(&initZnachTmp[Step]);
  drawView();
}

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

void TInitAltDlg::inputNextZnach() {
  // Saved before Step changes; otherwise the values on the screen would land in the record of
  // another condition.
  getData(&initZnachTmp[Step]);
  Step = nextStep(Step, numUslTmp);
  showStep();
}

void TInitAltDlg::inputPrevZnach() {
  getData(&initZnachTmp[Step]);
  Step = prevStep(Step, numUslTmp);
  showStep();
}

void TEditorApp::numbers() {
  auto* d = validView(buildDialog<TInitDlg>(mainDialogLayout()));
  if (!d) return;
  Owned guard{d};
  // The dialogs work on edit copies, so the accepted task stays apart until finishMainDialog()
  // commits.
  copyTaskToEdit();
  d->setData(&initData1);
  uint16_t result = deskTop->execView(d);
  if (result != cmCancel) d->getData(&initData1);
  // Decision and saving are enabled only after a commit with cmOk. Keep leaves them as they were,
  // for a cancelled dialog over an accepted task.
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
