// The program: construction of its parts, the event source, idle work.
#include "framework/program.h"

#include <new>

#include "framework/desktop.h"
#include "framework/menu_view.h"
#include "framework/message_box.h"
#include "framework/palettes.h"
#include "framework/status_line.h"
#include "framework/texts.h"
#include "pc/machine.h"

namespace fw {

// Root of the view tree and source of its events. The constructor publishes the program and the
// views its builders return through static pointers, which shutDown and the destructor clear.
// getEvent hands out the pending event first, then mouse, then keyboard input, and idles around a
// wait when there is none; keys, and clicks on the status line, pass through that line before the
// caller sees them.
TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TStatusLine* TProgram::statusLine = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
TEvent TProgram::pending;

TProgram::TProgram(StatusLineBuilder cStatusLine, MenuBarBuilder cMenuBar, DeskTopBuilder cDeskTop)
    : TGroup(TRect(0, 0, pc::TextPage::kCols, pc::TextPage::kRows)) {
  // Set before the builders run, so code they call can already find the program.
  application = this;
  resetEventManager();
  pending.what = evNothing;
  theTopView = nullptr;
  curCommandSet = TCommandSet::all();
  // Window commands wait for a window to be selected.
  for (uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) curCommandSet.disableCmd(c);
  // The starting set does not count as a change, so it causes no broadcast by itself.
  commandSetChanged = false;
  state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  options = 0;
  TRect r = getExtent();
  if (cDeskTop) {
    deskTop = cDeskTop(r);
    if (deskTop) insert(deskTop);
  }
  if (cStatusLine) {
    statusLine = cStatusLine(r);
    if (statusLine) insert(statusLine);
  }
  if (cMenuBar) {
    menuBar = cMenuBar(r);
    if (menuBar) insert(menuBar);
  }
  routines().showMouse();
}

TProgram::~TProgram() {
  // A program that is no longer the published one must leave the pointers of its successor alone.
  if (application == this) {
    application = nullptr;
    deskTop = nullptr;
    statusLine = nullptr;
    menuBar = nullptr;
  }
}

void TProgram::shutDown() {
  // Cleared before the group shuts down, so code that runs meanwhile finds null here.
  statusLine = nullptr;
  menuBar = nullptr;
  deskTop = nullptr;
  TGroup::shutDown();
}

void TProgram::run() { execute(); }

const TPalette& TProgram::getPalette() const { return appColorPalette(); }

void TProgram::handleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.keyDown.keyCode >= kbAlt1 &&
      event.keyDown.keyCode <= kbAlt9) {
    // The shift relies on the Alt+digit codes lying 0x100 apart: kbAlt1 + 0x200 gives window 3.
    int n = ((event.keyDown.keyCode - kbAlt1) >> 8) + 1;
    // The number travels in the pointer value itself and must not be dereferenced. The key is used
    // up only if a view answers; otherwise it goes on to the group.
    if (message(deskTop, evBroadcast, cmSelectWindowNum,
                reinterpret_cast<void*>(static_cast<intptr_t>(n))))
      clearEvent(event);
  }
  TGroup::handleEvent(event);
  // Tested after the group has had the event, so a view can still take cmQuit and keep the program
  // running.
  if (event.what == evCommand && event.message.command == cmQuit) {
    endModal(cmQuit);
    clearEvent(event);
  }
}

void TProgram::getEvent(TEvent& event) {
  if (pending.what != evNothing) {
    event = pending;
    pending.what = evNothing;
  } else {
    event.getMouseEvent();
    if (event.what == evNothing) event.getKeyEvent();
    if (event.what == evNothing) {
      idle();
      resetCursor();
      // The event is still evNothing after this; input that ended the wait is read by the next
      // call.
      waitForEvent();
      // Time has passed: bring the screen up to it before anyone looks.
      idle();
      resetCursor();
    }
  }
  if (statusLine) {
    TView* sl = statusLine;
    // Keys go to the line whatever has the focus, but a click only when the line is the first view
    // found under the mouse.
    if ((event.what & evKeyDown) || ((event.what & evMouseDown) && firstThat([&](TView* p) {
                                                                     return p->containsMouse(event);
                                                                   }) == sl)) {
      // A key typed as a dialog or menu closes meets the keys of the view
      // now in front, not those the line showed before.
      statusLine->update();
      sl->handleEvent(event);
    }
  }
}

// There is one slot: a second call before the next getEvent replaces the first event.
void TProgram::putEvent(TEvent& event) { pending = event; }

void TProgram::idle() {
  if (statusLine) statusLine->update();
  // Several command changes between two idle calls are gathered into one broadcast.
  if (commandSetChanged) {
    message(this, evBroadcast, cmCommandSetChanged, nullptr);
    commandSetChanged = false;
  }
}

void TProgram::outOfMemory() {}

TView* TProgram::validView(TView* p) {
  if (!p) {
    outOfMemory();
    return nullptr;
  }
  if (!p->valid(cmValid)) {
    destroy(p);
    return nullptr;
  }
  return p;
}

TDeskTop* TProgram::initDeskTop(TRect r) {
  r.a.y += 1;
  r.b.y -= 1;
  return new TDeskTop(r);
}

TApplication::TApplication(StatusLineBuilder s, MenuBarBuilder m, DeskTopBuilder d)
    : TProgram(s, m, d) {}

TApplication::~TApplication() = default;

TRect TApplication::getTileRect() { return deskTop ? deskTop->getExtent() : TRect(); }

void TApplication::tile() {
  if (!deskTop) return;
  TRect r = getTileRect();
  deskTop->tile(r);
}

void TApplication::cascade() {
  if (!deskTop) return;
  TRect r = getTileRect();
  deskTop->cascade(r);
}

}  // namespace fw
