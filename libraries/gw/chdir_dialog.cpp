// The change-directory dialog.
#include "gw/chdir_dialog.h"

#include "framework/group.h"
#include "gw/frame.h"
#include "gw/msgbox.h"
#include "gw/scroll_bar.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/dos_view.h"

namespace gw {

using namespace pc::dos;

using namespace pc::literals;
using fw::TRect;

// Keeps a typed path and a directory tree in step, and changes the current directory only on OK. A
// double click in the tree or the change button yields cmChangeDir; the dialog looks up the
// focused entry and show refreshes both the list and the line. cmRevert does the same with the
// current directory. Until valid accepts cmOK, browsing leaves the process where it was.
void TGwDirListBox::newDirectory(const std::string& aDir) {
  if (aDir == dir && !entries.empty()) return;
  ShowWaitCursor();
  dir = aDir;
  DirTree t = ReadDirTree(dir);
  entries = std::move(t.entries);
  cur = t.cur;
  std::vector<std::string> texts;
  // Texts go in the order of entries, because the dialog uses the focused item number as an index
  // into entries.
  for (const TDirEntry& e : entries) texts.push_back(e.displayText);
  newList(std::move(texts));
  if (range > 0) focusItem(cur);
}

void TGwDirListBox::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evMouseDown && event.mouse.doubleClick) {
    // The double click is turned into the command the change button sends, so both take the same
    // path through the dialog's handleEvent.
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = cmChangeDir;
    e.message.infoPtr = nullptr;
    putEvent(e);
    clearEvent(event);
    return;
  }
  TGwListBox::handleEvent(event);
}

void TGwDirListBox::setState(uint16_t aState, bool enable) {
  TGwListBox::setState(aState, enable);
  if (aState & fw::sfFocused) {
    // Finds the nearest enclosing change-directory dialog. Its change button is made the default
    // when the tree gains the focus and gives that up when the tree loses it.
    for (fw::TView* p = owner; p; p = p->owner)
      if (auto* d = dynamic_cast<TGwChDirDialog*>(p)) {
        if (d->chDirButton) d->chDirButton->makeDefault(enable);
        break;
      }
  }
}

TGwChDirDialog* TGwChDirDialog::create(uint16_t helpCtx) {
  auto* d = new TGwChDirDialog(TRect(0, 0, 270, 260), "Смена текущего каталога"_cp);
  d->options |= fw::ofCentered;
  d->flags = fw::wfMove | fw::wfClose;
  d->helpCtx = helpCtx;
  // The standard dialogs have a narrow border.
  if (auto* f = dynamic_cast<TGwFrame*>(d->frame)) f->borderWidth = 2;
  d->dirInput = new TGwInputLine(TRect(20, 44, 235, 62), 127);
  d->insert(d->dirInput);
  if (auto* l = TGwLabel::create(TRect(20, 28, 116, 42), "~И~мя каталога"_cp, d->dirInput))
    d->insert(l);
  d->insert(new TGwButton(TRect(145, 223, 247, 245), "~О~тменить"_cp, fw::cmCancel, fw::bfNormal));
  d->chDirButton =
      new TGwButton(TRect(125, 224, 219, 246), "~П~ерейти"_cp, cmChangeDir, fw::bfNormal);
  // The button is hidden but still works: TGwButton answers cmDefault by its active and disabled
  // states, without testing visibility.
  d->chDirButton->state &= ~fw::sfVisible;
  d->insert(d->chDirButton);
  d->okButton = new TGwButton(TRect(23, 223, 125, 245), "~С~менить"_cp, fw::cmOK, fw::bfDefault);
  d->insert(d->okButton);
  // The bar is made before the list, which takes it as a constructor argument.
  auto* bar = new TGwScrollBar(TRect(235, 86, 252, 214), sbGwVertical, 17);
  d->insert(bar);
  d->dirList = new TGwDirListBox(TRect(20, 87, 235, 213), 1, bar);
  d->insert(d->dirList);
  if (auto* l = TGwLabel::create(TRect(20, 69, 148, 83), "~Д~ерево каталогов"_cp, d->dirList))
    d->insert(l);
  d->insert(new TGwHistory(TRect(235, 43, 250, 63), d->dirInput, 0));
  // The line and the tree must exist by now, since show skips whichever is null.
  d->setUpDialog();
  d->selectNext(false);
  return d;
}

void TGwChDirDialog::show(std::string d) {
  if (d.size() > 3 && d.back() == '\\') d.pop_back();
  if (dirList) dirList->newDirectory(d);
  if (dirInput) {
    dirInput->data = d;
    dirInput->drawView();
  }
}

void TGwChDirDialog::setUpDialog() { show(GetCurDir()); }

void TGwChDirDialog::handleEvent(fw::TEvent& event) {
  TGwDialog::handleEvent(event);
  if (event.what != fw::evCommand) return;
  std::string d;
  if (event.message.command == cmRevert) {
    d = GetCurDir();
  } else if (event.message.command == cmChangeDir && dirList &&
             dirList->focused < static_cast<int>(dirList->entries.size())) {
    d = dirList->entries[static_cast<size_t>(dirList->focused)].directory;
    // The Drives entry stands for the list of drives and has no drive letter to test. For other
    // entries an invalid drive leaves the tree and the line as they were.
    if (d != Drives && !DriveValid(d[0])) return;
  } else {
    return;
  }
  show(d);
  if (dirList) dirList->select();
  clearEvent(event);
}

// Commands other than cmOK pass unchecked. For cmOK the typed path is expanded and made current;
// on failure a message is shown and false is returned.
bool TGwChDirDialog::valid(uint16_t command) {
  if (command != fw::cmOK) return true;
  std::string path = FExpand(dirInput ? dirInput->data : std::string());
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  if (!ChDir(path)) {
    MessageBox("\x03Invalid directory.", mfError | mfGwContinue);
    return false;
  }
  return true;
}

}  // namespace gw
