// Editor dialogs of the workbench and the commands that make editor windows.
#include "edit_dialogs.h"

#include "editor_app.h"
#include "framework/editor.h"
#include "framework/file_dialog.h"
#include "framework/file_list.h"
#include "framework/history.h"
#include "pc/cp866.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

// Runs the editor's dialogs and message boxes. The editor calls one hook with a dialog code and an
// untyped pointer whose meaning depends on that code: a path, a record to edit or a cursor
// position. Dialogs with data go through a common runner that fills them, runs them modally,
// copies the data back unless cancelled and destroys them, so callers hand over ownership and must
// not touch the dialog afterwards. A dialog that fails validation counts as cancelled and leaves
// the data unchanged.
uint16_t execDialog(TDialog* d, void* data) {
  TView* p = TProgram::application->validView(d);
  if (!p) return cmCancel;
  if (data) p->setData(data);
  uint16_t result = TProgram::deskTop->execView(p);
  if (result != cmCancel && data) p->getData(data);
  destroy(p);
  return result;
}

std::string messageName(const std::string& path) { return shortenPath(shown_name(path), 50); }

void fileError(int kind, const std::string& path) {
  // Any kind other than a read or write error gets the text for a failed creation.
  std::string_view head = kind == edReadError    ? "Ошибка чтения файла "_cp
                          : kind == edWriteError ? "Ошибка записи файла "_cp
                                                 : "Ошибка создания файла "_cp;
  messageBox(std::string(head) + messageName(path) + ".", mfError | mfOKButton);
}

// The controls take their data from one record in the order they are inserted, so moving, adding
// or removing an input here changes the record layout the editor must supply.
TDialog* createFindDialog() {
  auto* d = new TDialog(TRect(0, 0, 38, 12), "Поиск"_cp);
  d->options |= ofCentered;
  auto* line = new TInputLine(TRect(3, 3, 32, 4), 80);
  d->insert(line);
  d->insert(new TLabel(TRect(2, 2, 20, 3), "~Т~екст для поиска"_cp, line));
  // The last argument is the history list number: search texts use 10 here and in the replace
  // dialog, so both share one list, while replacement texts use 11.
  d->insert(new THistory(TRect(32, 3, 35, 4), line, 10));
  d->insert(new TCheckBoxes(
      TRect(3, 5, 35, 7),
      new TSItem("~Р~азличать регистр"_cp, new TSItem("~О~тдельные слова"_cp, nullptr))));
  d->insert(new TButton(TRect(14, 9, 24, 11), "O~K~"_cp, cmOK, bfDefault));
  d->insert(new TButton(TRect(26, 9, 36, 11), "Отмена"_cp, cmCancel, bfNormal));
  // Done after the last insert, when the group is complete, so that the dialog opens with a
  // control selected.
  d->selectNext(false);
  return d;
}

TDialog* createReplaceDialog() {
  auto* d = new TDialog(TRect(0, 0, 40, 16), "Заменить"_cp);
  d->options |= ofCentered;
  auto* find = new TInputLine(TRect(3, 3, 34, 4), 80);
  d->insert(find);
  d->insert(new TLabel(TRect(2, 2, 20, 3), "~Т~екст для поиска"_cp, find));
  d->insert(new THistory(TRect(34, 3, 37, 4), find, 10));
  auto* repl = new TInputLine(TRect(3, 6, 34, 7), 80);
  d->insert(repl);
  d->insert(new TLabel(TRect(2, 5, 16, 6), "~Н~овый текст"_cp, repl));
  d->insert(new THistory(TRect(34, 6, 37, 7), repl, 11));
  // Each item's position is its bit in the check box value, so the order must match the editor's
  // option flags. The first two items are the same as in the find dialog.
  d->insert(new TCheckBoxes(
      TRect(3, 8, 37, 12),
      new TSItem("~Р~азличать регистр"_cp,
                 new TSItem("~О~дельные слова"_cp,
                            new TSItem("~З~апрос перед заменой"_cp,
                                       new TSItem("З~а~менить все"_cp, nullptr))))));
  d->insert(new TButton(TRect(17, 13, 27, 15), "O~K~"_cp, cmOK, bfDefault));
  d->insert(new TButton(TRect(28, 13, 38, 15), "Отмена"_cp, cmCancel, bfNormal));
  d->selectNext(false);
  return d;
}

uint16_t doEditDialog(int dialog, void* info) {
  // Called only in the cases where info is a path; for the other codes it points to something else
  // and must not be read as text. A null pointer gives an empty name.
  auto name = [info] { return std::string(info ? static_cast<const char*>(info) : ""); };
  switch (dialog) {
    case edOutOfMemory:
      return messageBox("Недостаточно памяти для данной операции."_cp, mfError | mfOKButton);
    case edReadError:
    case edWriteError:
    case edCreateError:
      fileError(dialog, name());
      return cmOK;
    case edSaveModify:
      // A std::string cannot be joined to a string_view with +, hence data(). This reads up to a
      // terminating zero, so it suits literals but not arbitrary views.
      return messageBox(messageName(name()) + " был изменен. Сохранить изменения?"_cp.data(),
                        mfInformation | mfYesNoCancel);
    case edReplaceFile:
      return messageBox(messageName(name()) + " уже существует. Заменить?"_cp.data(),
                        mfConfirmation | mfYesNoCancel);
    case edSaveUntitled:
      return messageBox("Сохранить файл без имени?"_cp, mfInformation | mfYesNoCancel);
    case edSaveAs:
      return execDialog(
          new TFileDialog("*.*", "Сохранить файл как"_cp, "~И~мя"_cp, fdOKButton, 101), info);
    case edFind:
      return execDialog(createFindDialog(), info);
    case edSearchFailed:
      return messageBox("Строка для поиска не найдена."_cp, mfError | mfOKButton);
    case edReplace:
      return execDialog(createReplaceDialog(), info);
    case edReplacePrompt: {
      // Away from the cursor: at the top, or near the bottom when the cursor is up there.
      TRect r(0, 1, 40, 8);
      TDeskTop* desk = TProgram::deskTop;
      // Centres the 40-column box: on an 80-column desktop it moves right by 20.
      r.move((desk->size.x - r.b.x) / 2, 0);
      const TPoint* p = static_cast<const TPoint*>(info);
      // r.b.y is 8 here. With a desktop 23 rows high and the cursor in row 5, the box moves down
      // by 23 - 8 - 2 = 13 and covers rows 14 to 20, leaving two rows free below it.
      if (p && p->y <= r.b.y) r.move(0, desk->size.y - r.b.y - 2);
      return messageBoxRect(r, "Заменить?"_cp, mfInformation | mfYesNoCancel);
    }
  }
  // Unknown codes answer as if the user had cancelled.
  return cmCancel;
}

void TEditorApp::fileOpen() {
  // Serves as the dialog's record in both directions: the initial mask goes in, the chosen name
  // comes out.
  std::string name = "*.*";
  if (execDialog(new TFileDialog("*.*", "Открыть файл"_cp, "~И~мя"_cp, fdOpenButton, 100), &name) !=
      cmCancel)
    openEditor(name.c_str(), true);
}

}  // namespace kvordesk
