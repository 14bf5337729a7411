// A desktop of the graphic controls for scripted runs and snapshots: a menu
// bar, a status line, a window with a list and its scroll bar, a dialog with
// an input line, a label, a static text, a gauge and buttons; menu commands
// open a message box and the progress of a gauge.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/desktop.h"
#include "framework/window.h"
#include "gw/application.h"
#include "gw/chdir_dialog.h"
#include "gw/cluster.h"
#include "gw/dialog.h"
#include "gw/file_dialog.h"
#include "gw/font.h"
#include "gw/frame.h"
#include "gw/gauge.h"
#include "gw/input_line.h"
#include "gw/list_viewer.h"
#include "gw/menus.h"
#include "gw/msgbox.h"
#include "gw/scroll_bar.h"
#include "gw/status_line.h"
#include "gw/view_services.h"
#include "pc/cp866.h"
#include "pc/dos_view.h"

using namespace pc::literals;

namespace {

// Runs an application of graphic controls over a temporary directory and cleans up afterwards. The
// entry function builds the drive, registers the stream types, holds the caret still and runs the
// application, then puts the settings and the working directory back. The application gets its
// desktop, menu bar and status line from three maker functions and fills the desktop with a list
// window and a dialog. Menu and status line send the same command numbers, which the application's
// event handler answers after its base class has had the event.
std::string T(std::string_view s) { return std::string(s); }

// Shared by the menu, the status line and Demo::handleEvent; an item whose number has no case
// there is left to the base class.
constexpr uint16_t cmMessage = 100, cmQuestion = 101, cmStep = 102, cmOpen = 103, cmChDir = 104;

class Background : public gw::TGwBackground {
 public:
  using gw::TGwBackground::TGwBackground;
  void draw() override { gw::FillViewRect(getExtent(), mapColor(1), *this); }
};

class Names : public gw::TGwListViewer {
 public:
  Names(const fw::TRect& r, fw::TScrollBar* v) : gw::TGwListViewer(r, 1, nullptr, v) {
    for (int i = 1; i <= 30; ++i) items.push_back(std::string("Строка "_cp) + std::to_string(i));
    // The range must equal the number of items, because getText indexes the vector without a
    // check; it is therefore set after the loop has filled it.
    setRange(static_cast<int>(items.size()));
  }
  std::string getText(int item, int) override { return items[static_cast<size_t>(item)]; }
  std::vector<std::string> items;
};

// Between the menu bar and the status line, each as high as the font + 2.
fw::TDeskTop* makeDeskTop(fw::TRect r) {
  int h = gw::GetViewFont(nullptr) ? gw::GetViewFont(nullptr)->getHeight() + 2 : 16;
  r.a.y += h;
  r.b.y -= h;
  auto* d = new fw::TDeskTop(r);
  // The stock background has to leave the group before it is deleted, or the group would keep a
  // pointer to a dead view. The desktop is still empty here, so windows inserted later lie in
  // front of the new one.
  d->remove(d->background);
  delete d->background;
  d->background = new Background(d->getExtent());
  d->insertBefore(d->background, nullptr);
  return d;
}

fw::TMenuBar* makeMenuBar(fw::TRect r) {
  // Only the top edge matters here: the bar starts at the top of the screen, so unlike the status
  // line it needs no move if its height changes.
  r.b.y = r.a.y + 1;
  return new gw::TGwMenuBar(
      r,
      fw::TMenu{fw::subMenu(T("~Ф~айл"_cp), fw::kbAltF,
                            {fw::item(T("~О~ткрыть"_cp), cmOpen, fw::kbF3, 0, "F3"),
                             fw::item(T("~К~аталог"_cp), cmChDir, fw::kbF4, 0, "F4"),
                             fw::item(T("~С~ообщение"_cp), cmMessage, fw::kbF2, 0, "F2"),
                             fw::item(T("~В~опрос"_cp), cmQuestion, 0, 0, ""), fw::newLine(),
                             fw::item(T("~В~ыход"_cp), fw::cmQuit, fw::kbAltX, 0, "Alt-X")}),
                fw::subMenu(T("~О~кно"_cp), fw::kbAltW,
                            {fw::item(T("~Ш~аг"_cp), cmStep, fw::kbF5, 0, "F5"),
                             fw::item(T("~З~акрыть"_cp), fw::cmClose, fw::kbAltF3, 0, "Alt-F3")})});
}

fw::TStatusLine* makeStatusLine(fw::TRect r) {
  r.a.y = r.b.y - 1;
  auto* s =
      new gw::TGwStatusLine(r, {fw::TStatusDef{0,
                                               0xFFFF,
                                               {{T("~F2~ Сообщение"_cp), fw::kbF2, cmMessage},
                                                {T("~Alt-X~ Выход"_cp), fw::kbAltX, fw::cmQuit},
                                                {std::nullopt, fw::kbF10, fw::cmMenu}}}});
  // The line was made 1 pixel high, but its final height is known only after construction. With a
  // bottom edge of 350 and a height of 16 its top goes to 334; left at 349 it would run off the
  // screen.
  s->moveTo(0, r.b.y - s->size.y);
  return s;
}

class Demo : public gw::TGwApplication {
 public:
  Demo() : gw::TGwApplication(13, &makeStatusLine, &makeMenuBar, &makeDeskTop) {
    auto* w = new gw::TGwDialog(fw::TRect(16, 10, 256, 200), "Список"_cp);
    w->flags = fw::wfMove | fw::wfGrow | fw::wfClose | fw::wfZoom;
    fw::TScrollBar* bar = w->standardScrollBar(fw::sbVertical | fw::sbHandleKeyboard);
    fw::TRect in;
    gw::GetInteriorRect(in, *w);
    // Ends the list where the scroll bar begins, so the two do not overlap; this is why the bar is
    // made first.
    in.b.x = bar->origin.x;
    w->insert(new Names(in, bar));
    deskTop->insert(w);

    auto* dlg = new gw::TGwDialog(fw::TRect(264, 4, 632, 314), "Диалог"_cp);
    auto* line = new gw::TGwInputLine(fw::TRect(20, 44, 215, 62), 40);
    line->data = "model.mdl";
    dlg->insert(line);
    // A label that could not be created is left out, and the dialog works without it.
    if (auto* l = gw::TGwLabel::create(fw::TRect(20, 28, 120, 42), "~И~мя файла"_cp, line))
      dlg->insert(l);
    // The id 1 must match the one given to TGwHistory below, or its drop-down would not offer this
    // entry.
    fw::historyAdd(1, "first.mdl");
    dlg->insert(new gw::TGwHistory(fw::TRect(215, 43, 230, 63), line, 1));
    // Character 3 centres its line, and the doubled return leaves an empty line between the two
    // texts. No rectangle is passed, so the view is put in its place afterwards.
    auto* t =
        gw::TGwStaticText::initAuto("\x03" + T("Элементы"_cp) + "\r\r" + T("строка текста"_cp));
    t->moveTo(250, 28);
    dlg->insert(t);
    auto* checks = new gw::TGwCheckBoxes(fw::TRect(20, 74, 170, 128),
                                         {T("~П~ервый"_cp), T("~В~торой"_cp), T("~Т~ретий"_cp)});
    // One bit for each box: 5 is binary 101, which checks the first and the third.
    checks->value = 5;
    dlg->insert(checks);
    auto* radios = new gw::TGwRadioButtons(fw::TRect(190, 74, 340, 128),
                                           {T("~О~дин"_cp), T("~Д~ва"_cp), T("Т~р~и"_cp)});
    // A radio group holds an index, not bits: 1 is the second button, and sel puts the cursor on
    // it too.
    radios->value = radios->sel = 1;
    dlg->insert(radios);
    auto* listBar = new gw::TGwScrollBar(fw::TRect(170, 132, 185, 216));
    dlg->insert(listBar);
    auto* list = new gw::TGwSortedListBox(fw::TRect(20, 132, 170, 216), 1, listBar);
    dlg->insert(list);
    // Given in ascending order, which a sorted list needs for its search by typed prefix.
    list->newList({"alpha", "beta", "delta", "epsilon", "eta", "gamma", "iota", "kappa", "zeta"});
    gauge = new gw::TGwPercentGauge(fw::TRect(200, 150, 340, 168));
    gauge->setParams(1, 0, 3);
    dlg->insert(gauge);
    dlg->insert(
        new gw::TGwButton(fw::TRect(40, 250, 160, 272), "~Д~а"_cp, fw::cmOK, fw::bfDefault));
    dlg->insert(new gw::TGwButton(fw::TRect(200, 250, 320, 272), "О~т~менить"_cp, fw::cmCancel, 0));
    dlg->selectNext(false);
    deskTop->insert(dlg);
  }
  void handleEvent(fw::TEvent& e) override {
    // The base class goes first and clears what it handles, so only commands it left over reach
    // the switch.
    gw::TGwApplication::handleEvent(e);
    if (e.what == fw::evCommand) {
      switch (e.message.command) {
        case cmMessage:
          gw::MessageBox("\x03" + T("Сообщение в две строки,"_cp) + "\r\x03" + T("по центру."_cp),
                         gw::mfInformation | gw::mfGwContinue);
          clearEvent(e);
          break;
        case cmQuestion:
          gw::MessageBox("Продолжить работу?"_cp,
                         gw::mfConfirmation | gw::mfGwYes | gw::mfGwNo | gw::mfGwCancel);
          clearEvent(e);
          break;
        case cmOpen: {
          auto* d =
              gw::TGwFileDialog::create("Загрузка модели"_cp, "~З~агрузить"_cp, "*.MDL", 1102);
          char name[128] = "*.MDL";
          d->setData(name);
          gw::ExecViewReselect(deskTop, d);
          // The dialog still belongs to this code after it has been run, so it is destroyed here.
          fw::destroy(d);
          clearEvent(e);
          break;
        }
        case cmChDir: {
          auto* d = gw::TGwChDirDialog::create();
          gw::ExecViewReselect(deskTop, d);
          fw::destroy(d);
          clearEvent(e);
          break;
        }
        case cmStep:
          gauge->setValue(gauge->value + 1);
          clearEvent(e);
          break;
        default:
          break;
      }
    }
  }
  gw::TGwPercentGauge* gauge = nullptr;
};

}  // namespace

// Drive C: over a directory of known files, so that the dialogs show the same.
std::string MakeDrive() {
  // A writable array, because mkdtemp replaces the X characters in place.
  char tmpl[] = "/tmp/gwctlXXXXXX";
  if (!::mkdtemp(tmpl)) return {};
  std::string root = tmpl;
  // Parents come before children, since mkdir creates one level at a time.
  for (const char* d : {"/models", "/models/old", "/models/new"}) ::mkdir((root + d).c_str(), 0755);
  for (const char* f : {"/models/one.mdl", "/models/two.mdl", "/models/notes.txt"})
    std::ofstream(root + f) << "x";
  pc::dos::DosRoot = root;
  if (::chdir((root + "/models").c_str()) != 0) return {};
  return root;
}

int gw_controls_main() {
  std::error_code ec;
  // Taken before MakeDrive changes the working directory, so that it can be restored.
  std::filesystem::path start = std::filesystem::current_path(ec);
  std::string root = MakeDrive();
  gw::RegisterGwTypes();
  // No blinking: the screens of a run do not depend on when they are taken.
  int blink = gw::CaretBlinkTicks;
  gw::CaretBlinkTicks = 1 << 30;
  {
    Demo app;
    app.run();
    app.shutDown();
  }
  gw::CaretBlinkTicks = blink;
  pc::dos::DosRoot = "/";
  // Leaves the temporary directory before it is removed; errors go to ec instead of being thrown.
  std::filesystem::current_path(start, ec);
  if (!root.empty()) std::filesystem::remove_all(root, ec);
  return 0;
}
