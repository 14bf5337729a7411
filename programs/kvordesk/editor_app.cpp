// The application shell: construction order, menus, status line, commands,
// idle work.
#include "editor_app.h"

#include "ascii_chart.h"
#include "calculator.h"
#include "calendar.h"
#include "commands.h"
#include "edit_dialogs.h"
#include "framework/editor.h"
#include "pc/cp866.h"
#include "puzzle.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

// Builds the application shell and routes its commands. The constructor prepares the shared window
// state, switches off commands that have nothing to act on yet, adds the clock, shows the about
// box and then creates the hidden clipboard window. After that, events pass through the framework
// first and remaining commands are dispatched to the methods here, while idle passes refresh the
// clock and the window arrangement commands. Editor windows come from a single function, which
// numbers them with this counter; it must be 0 when the clipboard window is made.
int16_t nextWindow = 0;
// Null until the constructor has made the window, and still null if that failed, so users must
// check it.
TEditWindow* clipWindow = nullptr;

namespace {
std::string s(std::string_view v) { return std::string(v); }
}  // namespace

TEditorApp::TEditorApp() : TApplication(initStatusLine, initMenuBar, TProgram::initDeskTop) {
  nextWindow = 0;
  clipWindow = nullptr;
  TEditor::clipboard = nullptr;
  TCommandSet ts;
  // These commands start disabled. The decision and task-saving ones are switched on by numbers()
  // when the main data dialog ends with a solvable task.
  for (uint16_t c : {cmSave, cmSaveAs, cmCut, cmCopy, cmPaste, cmClear, cmUndo, cmFind, cmReplace,
                     cmSearchAgain, cmDecision, cmTaskSave})
    ts += c;
  disableCommands(ts);

  TRect r = getExtent();
  // The clock takes the last 9 columns of the top row: columns 71 to 79 on an 80-column screen.
  r.a.x = r.b.x - 9;
  r.b.y = r.a.y + 1;
  clock = new TClockView(r);
  insert(clock);

  aboutDlgBox();

  // Installed before the first editor exists, so that messages raised while one is being made
  // already reach this hook.
  TEditor::editorDialog = doEditDialog;
  // The first window opened, so it takes number 0 and visible ones start at 1. It stays hidden
  // until showClip().
  clipWindow = openEditor(nullptr, false);
  if (clipWindow) {
    // Cut and paste in the other editors work through this pointer, so the clipboard window must
    // outlive its use by them.
    TEditor::clipboard = clipWindow->editor;
    // Undo is turned off both in the editor and in its buffer, so the clipboard keeps no undo
    // records.
    clipWindow->editor->canUndo = false;
    clipWindow->editor->buffer.setUndoEnabled(false);
    clipWindow->title = s("Буфер обмена"_cp);
  }
}

TMenuBar* TEditorApp::initMenuBar(TRect r) {
  // Only the top row of the given rectangle is used for the menu bar.
  r.b.y = r.a.y + 1;
  return new TMenuBar(
      r,
      TMenu{
          subMenu(
              s("~Ё~"_cp), 0,
              {item(s("~О~ программе..."_cp), cmAboutCmd), newLine(),
               item(s("~Г~оловоломка"_cp), cmPuzzleCmd), item(s("Ка~л~ендарь"_cp), cmCalendarCmd),
               item(s("Ascii ~Т~аблица"_cp), cmAsciiCmd), item(s("~К~алькулятор"_cp), cmCalcCmd)}),
          subMenu(s("~Ф~айл"_cp), kbAltF,
                  {item(s("~О~ткрыть"_cp), cmOpenCmd, kbF3, hcNoContext, "F3"),
                   item(s("~Н~овый"_cp), cmNew),
                   item(s("~С~охранить"_cp), cmSave, kbF2, hcNoContext, "F2"),
                   item(s("Со~х~ранить как..."_cp), cmSaveAs), newLine(),
                   item(s("В~ы~ход"_cp), cmQuit, kbAltX, hcNoContext, "Alt-X")}),
          subMenu(s("П~р~авка"_cp), kbAltE,
                  {item(s("~О~тменить"_cp), cmUndo), newLine(),
                   item(s("Вы~р~езать"_cp), cmCut, kbShiftDel, hcNoContext, "Shift-Del"),
                   item(s("~К~опировать"_cp), cmCopy, kbCtrlIns, hcNoContext, "Ctrl-Ins"),
                   item(s("~В~ставить"_cp), cmPaste, kbShiftIns, hcNoContext, "Shift-Ins"),
                   item(s("~Б~уфер обмена"_cp), cmShowClip), newLine(),
                   item(s("~У~далить"_cp), cmClear, kbCtrlDel, hcNoContext, "Ctrl-Del"), newLine(),
                   item(s("~Н~айти..."_cp), cmFind), item(s("~З~аменить..."_cp), cmReplace),
                   item(s("Н~а~йти опять"_cp), cmSearchAgain)}),
          subMenu(s("~К~ВОР"_cp), kbAltW,
                  {item(s("~И~сх. данные..."_cp), cmInitData), newLine(),
                   item(s("~Р~ешение"_cp), cmDecision), newLine(),
                   item(s("~С~охранить исх. данные"_cp), cmTaskSave),
                   item(s("~З~агрузить исх. данные"_cp), cmTaskLoad)}),
          subMenu(s("~О~кно"_cp), kbAltW,
                  {item(s("~Р~азмер/преместить"_cp), cmResize, kbCtrlF5, hcNoContext, "Ctrl-F5"),
                   item(s("Мас~ш~таб"_cp), cmZoom, kbF5, hcNoContext, "F5"),
                   item(s("~М~озаика"_cp), cmTile), item(s("К~а~скад"_cp), cmCascade),
                   item(s("~С~ледующее"_cp), cmNext, kbF6, hcNoContext, "F6"),
                   item(s("~П~редыдущее"_cp), cmPrev, kbShiftF6, hcNoContext, "Shift-F6"),
                   item(s("~З~акрыть"_cp), cmClose, kbAltF3, hcNoContext, "Alt-F3")}),
      });
}

TStatusLine* TEditorApp::initStatusLine(TRect r) {
  // Only the bottom row of the given rectangle is used.
  r.a.y = r.b.y - 1;
  // One definition covers the whole range of help contexts, so the line does not change with the
  // focused view. Items without text show nothing but still bind their keys, here F5 and Ctrl-F5.
  return new TStatusLine(r, {TStatusDef{0,
                                        0xFFFF,
                                        {TStatusItem{s("~Alt-X~ Выход"_cp), kbAltX, cmQuit},
                                         TStatusItem{s("~F2~ Сохранить"_cp), kbF2, cmSave},
                                         TStatusItem{s("~F3~ Открыть"_cp), kbF3, cmOpenCmd},
                                         TStatusItem{s("~Alt-F3~ Закрыть"_cp), kbAltF3, cmClose},
                                         TStatusItem{std::nullopt, kbF5, cmZoom},
                                         TStatusItem{s("~F6~ Следующее"_cp), kbF6, cmNext},
                                         TStatusItem{s("~F10~ Меню"_cp), kbF10, cmMenu},
                                         TStatusItem{std::nullopt, kbCtrlF5, cmResize}}}});
}

TEditWindow* TEditorApp::openEditor(const char* fileName, bool visible) {
  TRect r = deskTop->getExtent();
  auto* p = validView(tryNew<TEditWindow>(r, fileName, nextWindow));
  // The counter advances even when the window could not be made, so a failed attempt leaves a gap
  // in the numbering.
  ++nextWindow;
  if (!p) return nullptr;
  // Hidden before it is inserted, so the window never flashes on the screen.
  if (!visible) p->hide();
  // The desktop owns the window from here on; the returned pointer is only for access.
  deskTop->insert(p);
  return p;
}

void TEditorApp::aboutDlgBox() {
  auto* d = validView(tryNew<TDialog>(TRect(0, 0, 39, 13), "О программе"_cp));
  if (!d) return;
  d->options |= ofCentered;
  // '\x03' centres a line of a static text.
  std::string text = "\x03" + s("ЗЕМБРАЛ"_cp) + "\n\n\x03" + s("Версия 1.0"_cp) + "\n\n\x03" +
                     s("ОЛТАВ ЖЕНК ДРОЛ"_cp);
  d->insert(new TStaticText(TRect(9, 2, 30, 9), text));
  d->insert(new TButton(TRect(14, 10, 25, 12), " OK", cmOK, bfDefault));
  // The result does not matter, as the box only informs. execView leaves the dialog alive, so it
  // is destroyed explicitly.
  deskTop->execView(d);
  destroy(d);
}

void TEditorApp::handleEvent(TEvent& event) {
  // The framework goes first and clears the events it uses, so only commands it left over reach
  // the switch.
  TApplication::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmTile:
      tile();
      break;
    case cmCascade:
      cascade();
      break;
    case cmAboutCmd:
      aboutDlgBox();
      break;
    case cmPuzzleCmd:
      puzzle();
      break;
    case cmCalendarCmd:
      calendar();
      break;
    case cmAsciiCmd:
      asciiTable();
      break;
    case cmCalcCmd:
      calculator();
      break;
    case cmOpenCmd:
      fileOpen();
      break;
    case cmNew:
      fileNew();
      break;
    case cmShowClip:
      showClip();
      break;
    case cmInitData:
      numbers();
      break;
    case cmDecision:
      outputDecision();
      break;
    case cmTaskSave:
      taskFileSave();
      break;
    case cmTaskLoad:
      taskFileOpen();
      break;
    default:
      // Returning here skips clearEvent, which leaves an unknown command available to others.
      return;
  }
  clearEvent(event);
}

void TEditorApp::idle() {
  TApplication::idle();
  // The clock pointer is null until the constructor has inserted the view.
  if (clock) clock->update();
  // Looks for at least one view that can be tiled. Checking on each idle pass saves every place
  // that opens or closes a window from updating the two commands.
  bool tileable =
      deskTop && deskTop->firstThat([](TView* p) { return (p->options & ofTileable) != 0; });
  if (tileable) {
    enableCommand(cmTile);
    enableCommand(cmCascade);
  } else {
    disableCommand(cmTile);
    disableCommand(cmCascade);
  }
}

void TEditorApp::outOfMemory() {
  messageBox("Недостаточно памяти для данной операции."_cp, mfError | mfOKButton);
}

void TEditorApp::fileNew() { openEditor(nullptr, true); }

void TEditorApp::showClip() {
  // Without a clipboard window the command does nothing.
  if (!clipWindow) return;
  clipWindow->select();
  clipWindow->show();
}

// The desk gadgets, each a modeless window on the desktop.
void TEditorApp::puzzle() {
  // validView yields null for a gadget that could not be made, and then nothing is inserted. The
  // same pattern serves the three gadgets below.
  if (auto* p = validView(tryNew<TPuzzleWindow>())) deskTop->insert(p);
}
void TEditorApp::calendar() {
  if (auto* p = validView(tryNew<TCalendarWindow>())) deskTop->insert(p);
}
void TEditorApp::asciiTable() {
  if (auto* p = validView(tryNew<TAsciiChart>())) deskTop->insert(p);
}
void TEditorApp::calculator() {
  if (auto* p = validView(tryNew<TCalculator>())) deskTop->insert(p);
}

// Both arrangements use the full desktop area.
void TEditorApp::tile() { deskTop->tile(deskTop->getExtent()); }
void TEditorApp::cascade() { deskTop->cascade(deskTop->getExtent()); }

}  // namespace kvordesk
