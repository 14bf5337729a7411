// The graphic application: start-up and shutdown, and the event loop's extras
// (caret blink, timer ticks, the graphic mouse and its cursor choice).
#include "gw/application.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/menu_view.h"
#include "framework/status_line.h"
#include "framework/sys_hooks.h"
#include "gw/bgi_driver.h"
#include "gw/bitmap_font.h"
#include "gw/dialog_stream.h"
#include "gw/dos_exec.h"
#include "gw/event_driver.h"
#include "gw/frame.h"
#include "gw/icon.h"
#include "gw/menu_stream.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/sys_error.h"
#include "gw/tile_layout.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/video.h"

namespace gw {

namespace {
// Runs the framework's application on a graphics screen. The constructor puts this layer's error
// hooks in place, finds resources and a font, then builds and inserts the status line, menu bar
// and desktop; the destructor puts the hooks back and frees what start-up provided. In between,
// getEvent does the timer, caret and mouse work around the framework's event fetch, and
// handleEvent turns commands into window arrangement or a shell run. The three variables below
// carry state from start-up to shutdown, so they serve one application at a time.
std::unique_ptr<TGwResourceFile> gOwnResources;
fw::HeapErrorFunc gHeapErrorBefore = nullptr;
fw::SysErrorFunc gSysErrorBefore = nullptr;

// The desktop's visible tileable windows, front-most first.
std::vector<fw::TView*> tileable(fw::TDeskTop& d) {
  std::vector<fw::TView*> out;
  d.forEach([&](fw::TView* v) {
    if ((v->options & fw::ofTileable) && (v->state & fw::sfVisible)) out.push_back(v);
  });
  return out;
}

// Each view to its rectangle without being drawn; then the desktop once.
void moveUnseen(fw::TDeskTop& d, const std::vector<fw::TView*>& views,
                const std::vector<fw::TRect>& rects) {
  for (size_t i = 0; i < views.size(); ++i) {
    fw::TView* v = views[i];
    // The flag is changed directly rather than by hiding and showing the view. Both callers pass
    // only views that tileable found visible, so setting it again afterwards restores what was
    // there.
    v->state &= ~fw::sfVisible;
    fw::TRect r = rects[i];
    v->locate(r);
    v->state |= fw::sfVisible;
  }
  d.redraw();
}
}  // namespace

int GwHeapError(size_t size) {
  if (size == 0) return 1;
  // An answer of 1 means give null and 2 means try again. With no earlier function the answer
  // counts as 1, so the resource cache still gets its chance to free memory.
  const int before = gHeapErrorBefore ? gHeapErrorBefore(size) : 1;
  if (before == 2) return 2;
  return ResourceFile ? ResourceFile->freeUnused(static_cast<uint32_t>(size)) : 1;
}

detail::ViewLayerStart::ViewLayerStart(uint8_t mode) { InitViewLayer(mode); }

// ViewLayerStart stands before TApplication in the base list, so InitViewLayer has run by the time
// the framework's constructor starts. The framework gets null builders; the real ones are called
// in the body, once the bounds are known in pixels.
TGwApplication::TGwApplication(uint8_t aMode, fw::StatusLineBuilder statusLine,
                               fw::MenuBarBuilder menuBar, fw::DeskTopBuilder deskTop)
    : detail::ViewLayerStart(aMode), fw::TApplication(nullptr, nullptr, nullptr) {
  // The lower right corner of a TRect is exclusive, hence the added one: maxima of 639 and 479
  // give (0, 0, 640, 480).
  setBounds(fw::TRect(0, 0, GrGetMaxX() + 1, GrGetMaxY() + 1));
  clip = getExtent();
  state = fw::sfVisible | fw::sfSelected | fw::sfFocused | fw::sfModal | fw::sfExposed;
  options = 0;
  fw::TWindow::minWinSize = {2, 2};
  fw::TView::shadowSize = {0, 0};
  // The old hooks are saved before they are replaced: the destructor restores both, and
  // GwHeapError also calls the old heap function.
  gSysErrorBefore = fw::sysErrorFunc;
  fw::sysErrorFunc = &GwSysError;
  gHeapErrorBefore = fw::heapError;
  fw::heapError = &GwHeapError;
  ShowWaitCursor();
  // Resources come before the font, because InitSysFont looks there first, and both come before
  // the builders, whose views may need them.
  InitResourceFile();
  InitSysFont();
  fw::TRect r = getExtent();
  if (statusLine) TProgram::statusLine = statusLine(r);
  if (menuBar) TProgram::menuBar = menuBar(r);
  if (deskTop) TProgram::deskTop = deskTop(r);
  if (TProgram::menuBar) insert(TProgram::menuBar);
  if (TProgram::deskTop) insert(TProgram::deskTop);
  if (TProgram::statusLine) insert(TProgram::statusLine);
}

TGwApplication::~TGwApplication() {
  fw::heapError = gHeapErrorBefore;
  fw::sysErrorFunc = gSysErrorBefore ? gSysErrorBefore : &fw::DefaultSysError;
  DoneViewLayer();
  // Only a file opened by InitResourceFile is closed here; one set by other code stays open. The
  // global pointer is cleared before its object is freed, so it never dangles.
  if (ResourceFile && ResourceFile == gOwnResources.get()) {
    ResourceFile = nullptr;
    gOwnResources.reset();
  }
  delete SysFont;
  SysFont = nullptr;
}

void TGwApplication::shutDown() {
  HideCaret();
  fw::TApplication::shutDown();
}

void TGwApplication::InitResourceFile() {
  // A file set beforehand wins. Otherwise the running executable is found through its /proc link,
  // and a failure to read that link is reported in ec rather than thrown.
  if (ResourceFile) return;
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  gOwnResources = TGwResourceFile::open(self.string());
  // An executable without a bundle has no entries. Dropping it leaves ResourceFile null, a case
  // GwHeapError allows for.
  if (gOwnResources->count() == 0) {
    gOwnResources.reset();
    return;
  }
  ResourceFile = gOwnResources.get();
}

void TGwApplication::InitSysFont() {
  if (SysFont) return;
  // The cast gives null for a null result as well as for an object that is not a font, and either
  // way the adapter's character set is used.
  if (auto* f = dynamic_cast<TGwFont*>(LoadResource("SYSFONT"))) {
    SysFont = f;
    return;
  }
  int h = GrDetectAdapter() == 2 ? 16 : 14;
  SysFont = TGwBitmapFont::create(pc::rom_font(h), h);
}

const fw::TPalette& TGwApplication::getPalette() const {
  // The length is passed explicitly because the string holds zero bytes, at which a counted length
  // would stop.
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
      CaretTick();
      break;
    case fw::evCommand:
      // The infoPtr field carries the cursor itself. The command is used up here before a view
      // sees it; handleEvent makes the same test for one delivered to it directly.
      if (event.message.command == cmRestoreCursor) {
        SetMouseCursor(static_cast<TGwCursor*>(event.message.infoPtr));
        clearEvent(event);
      }
      break;
    case fw::evMouseMove:
    case fw::evMouseDown:
    case fw::evMouseUp:
      // The first argument is true when the event's position differs from MouseWhere.
      MouseHandler(!(event.mouse.where == MouseWhere), event.mouse.where);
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
  fw::TProgram::handleEvent(event);
  // The framework may have cleared the event by now, so its type is read again.
  if (event.what != fw::evCommand) return;
  switch (event.message.command) {
    case fw::cmTile:
      tile();
      break;
    case fw::cmCascade:
      cascade();
      break;
    case fw::cmDosShell:
      dosShell();
      break;
    default:
      // Returning here skips the clearEvent below, so a command not handled stays available to the
      // caller.
      return;
  }
  clearEvent(event);
}

fw::TRect TGwApplication::getTileRect() { return deskTop ? deskTop->getExtent() : fw::TRect(); }

void TGwApplication::cascade() {
  if (!deskTop) return;
  std::vector<fw::TView*> views = tileable(*deskTop);
  if (views.empty()) return;
  fw::TPoint mn, mx;
  // The list runs front-most first, so back() is the back-most window; its minimum size is the one
  // given to CascadeRects.
  views.back()->sizeLimits(mn, mx);
  // Index 0 is the back-most window, so the front-most lands furthest in.
  std::vector<fw::TView*> backFirst(views.rbegin(), views.rend());
  auto rects =
      CascadeRects(getTileRect(), static_cast<int>(views.size()), mn, FrameBorder, FrameTitle);
  if (!rects) return deskTop->tileError();
  moveUnseen(*deskTop, backFirst, *rects);
}

void TGwApplication::tile() {
  if (!deskTop) return;
  std::vector<fw::TView*> views = tileable(*deskTop);
  if (views.empty()) return;
  std::vector<fw::TView*> backFirst(views.rbegin(), views.rend());
  auto rects = TileRects(getTileRect(), static_cast<int>(views.size()), false);
  if (!rects) return deskTop->tileError();
  moveUnseen(*deskTop, backFirst, *rects);
}

void TGwApplication::dosShell() {
  const char* comspec = std::getenv("COMSPEC");
  const char* shell = std::getenv("SHELL");
  // A non-empty COMSPEC wins. SHELL counts only as an absolute path: /bin/sh is taken, a bare sh
  // is not.
  std::string path = comspec && *comspec ? comspec : shell && *shell == '/' ? shell : "";
  execProgram(path, "");
}

void TGwApplication::execProgram(const std::string& path, const std::string& cmdLine) {
  const std::string p = path, args = cmdLine;
  const uint8_t mode = GrGetMode();
  fw::SysErrorFunc sysError = fw::sysErrorFunc;
  // The default handler stands in while graphics is down, and the saved one returns only after the
  // mode and mouse are back. Caret, mouse, mode and driver go down in that order; driver, mode and
  // mouse come back in reverse.
  fw::sysErrorFunc = &fw::DefaultSysError;
  HideCaret();
  DoneGraphicMouse();
  GrRestoreMode();
  doneGraphDriver();
  writeShellMsg();
  if (OutsideProgramsRun()) Exec(p, args);
  initGraphDriver();
  GrDetectMode();
  // If detection leaves mode 0, the mode noted on entry is set again; any other detected mode is
  // kept.
  if (GrGetMode() == 0) GrSetMode(mode);
  InitGraphicMouse();
  fw::sysErrorFunc = sysError;
  redraw();
}

TGwBackground::TGwBackground(const fw::TRect& bounds) : fw::TBackground(bounds, 0) {
  // It lies behind every window: it must never paint over one.
  options |= ofGwClipSiblings;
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
