// The graphic application: start-up and shutdown, and the event loop's extras
// (caret blink, timer ticks, the graphic mouse and its cursor choice).
#include "gw/application.h"

#include <filesystem>
#include <memory>

#include "framework/menu_view.h"
#include "framework/status_line.h"
#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/dialog_stream.h"
#include "gw/event_driver.h"
#include "gw/frame.h"
#include "gw/icon.h"
#include "gw/menu_stream.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/video.h"

namespace gw {

namespace {
// Start-up brings up the view layer, then the resource file and system font, and then builds the
// menu bar, desktop and status line that may need them. After that each getEvent call polls the
// timers, fetches one event and uses it to drive the caret or the mouse cursor before the views
// see it. ResourceFile and SysFont are shared globals that may be set before the application
// exists and are then kept. This pointer owns just a resource file opened here, which lets the
// destructor tell it from one supplied by others.
std::unique_ptr<TGwResourceFile> gOwnResources;
}

// Being a base class, this runs InitViewLayer before the constructor body below, which already
// asks for the screen size.
detail::ViewLayerStart::ViewLayerStart(uint8_t mode) { InitViewLayer(mode); }

TGwApplication::TGwApplication(uint8_t aMode, fw::StatusLineBuilder statusLine,
                               fw::MenuBarBuilder menuBar, fw::DeskTopBuilder deskTop)
    : detail::ViewLayerStart(aMode), fw::TApplication(nullptr, nullptr, nullptr) {
  // The far edges of a TRect are exclusive, so a largest x of 639 gives a width of 640.
  setBounds(fw::TRect(0, 0, GrGetMaxX() + 1, GrGetMaxY() + 1));
  clip = getExtent();
  state = fw::sfVisible | fw::sfSelected | fw::sfFocused | fw::sfModal | fw::sfExposed;
  options = 0;
  fw::TWindow::minWinSize = {2, 2};
  fw::TView::shadowSize = {0, 0};
  ShowWaitCursor();
  // The resource file comes before the font because InitSysFont first looks for a SYSFONT
  // resource.
  InitResourceFile();
  InitSysFont();
  fw::TRect r = getExtent();
  // The base class was given null builders, so nothing was built before the resources and the font
  // were ready. A null builder here skips its view.
  if (statusLine) TProgram::statusLine = statusLine(r);
  if (menuBar) TProgram::menuBar = menuBar(r);
  if (deskTop) TProgram::deskTop = deskTop(r);
  if (TProgram::menuBar) insert(TProgram::menuBar);
  if (TProgram::deskTop) insert(TProgram::deskTop);
  if (TProgram::statusLine) insert(TProgram::statusLine);
}

TGwApplication::~TGwApplication() {
  DoneViewLayer();
  // A resource file set from outside is left open. For our own, the shared pointer is cleared
  // first so that it does not dangle.
  if (ResourceFile && ResourceFile == gOwnResources.get()) {
    ResourceFile = nullptr;
    gOwnResources.reset();
  }
  // The font is deleted whoever set it, so a preset SysFont has to come from new.
  delete SysFont;
  SysFont = nullptr;
}

void TGwApplication::shutDown() {
  // The caret is hidden while the views still exist; the base class shutdown follows.
  HideCaret();
  fw::TApplication::shutDown();
}

void TGwApplication::InitResourceFile() {
  if (ResourceFile) return;
  std::error_code ec;
  // Resources are looked for in the running executable itself. If the link cannot be read or the
  // file holds none, ResourceFile stays null.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  gOwnResources = TGwResourceFile::open(self.string());
  if (gOwnResources->count() == 0) {
    gOwnResources.reset();
    return;
  }
  ResourceFile = gOwnResources.get();
}

void TGwApplication::InitSysFont() {
  if (SysFont) return;
  // A missing resource or one of another type gives null, and the ROM font is used instead.
  if (auto* f = dynamic_cast<TGwFont*>(LoadResource("SYSFONT"))) {
    SysFont = f;
    return;
  }
  int h = GrDetectAdapter() == 2 ? 16 : 14;
  SysFont = TGwBitmapFont::create(pc::rom_font(h), h);
}

const fw::TPalette& TGwApplication::getPalette() const {
  // The length is passed explicitly because the string contains zero bytes.
  static const fw::TPalette p(
      "\x0F\x00\x04\x00\x01\x0F\x0F\x08"
      "\x0F\x00\x04\x00\x0F\x00\x04\x0F"
      "\x00\x04\x00\x01\x0F\x0F\x07\x08"
      "\x0F\x00\x07\x00\x0F\x00\x01\x08"
      "\x0F\x0F\x00\x07\x0F\x07\x08\x0F"
      "\x00\x07\x00\x01\x0F\x07\x08\x0F"
      "\x00\x0F\x0F\x00\x0F\x00\x00\x04"
      "\x0F\x01\x0F\x00\x0F\x00\x01\x0F"
      "\x07\x08\x0F\x00\x0F\x00\x01\x01"
      "\x0F\x0A\x0A\x00\x00\x00\x00\x00",
      80);
  return p;
}

void TGwApplication::getEvent(fw::TEvent& event) {
  TimerPoll();
  fw::TApplication::getEvent(event);
  switch (event.what) {
    case fw::evNothing:
      // The caret is advanced when no event is waiting.
      CaretTick();
      break;
    case fw::evCommand:
      // The command is caught here when it arrives through the event queue and again in
      // handleEvent when it is sent to the application directly.
      if (event.message.command == cmRestoreCursor) {
        SetMouseCursor(static_cast<TGwCursor*>(event.message.infoPtr));
        clearEvent(event);
      }
      break;
    case fw::evMouseMove:
    case fw::evMouseDown:
    case fw::evMouseUp:
      // The first argument tells whether the mouse has left the position in MouseWhere.
      MouseHandler(!(event.mouse.where == MouseWhere), event.mouse.where);
      // The cursor is chosen anew on movement, except during a drag, which keeps the one it has.
      if (event.what == fw::evMouseMove && !Dragging()) SelectMouseCursor(this);
      break;
    default:
      break;
  }
}

void TGwApplication::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evCommand && event.message.command == cmRestoreCursor) {
    SetMouseCursor(static_cast<TGwCursor*>(event.message.infoPtr));
    clearEvent(event);
    return;
  }
  fw::TApplication::handleEvent(event);
}

const fw::TPalette& TGwBackground::getPalette() const {
  static const fw::TPalette p("\x08", 1);
  return p;
}

void RegisterGwTypes() {
  RegisterGwFonts();
  RegisterGwBGI();
  RegisterGwViews();
  RegisterGwDialogs();
  RegisterGwMenus();
}

}  // namespace gw
