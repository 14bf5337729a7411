// The application of the graphics layer: the framework's application run in
// EGA/VGA graphics with pixel coordinates. Start-up turns the view layer on
// before any view is made, opens the resource file, provides the system font
// and builds the status line, menu bar and desktop at the screen's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/desktop.h"
#include "framework/program.h"

namespace gw {

namespace detail {
// Runs the view layer's start-up before the application's group is made.
struct ViewLayerStart {
  explicit ViewLayerStart(uint8_t mode);
};
}  // namespace detail

class TGwApplication : private detail::ViewLayerStart, public fw::TApplication {
 public:
  TGwApplication(uint8_t aMode, fw::StatusLineBuilder statusLine, fw::MenuBarBuilder menuBar,
                 fw::DeskTopBuilder deskTop);
  ~TGwApplication() override;

  void getEvent(fw::TEvent& event) override;
  // The framework's program handling, then cmTile, cmCascade and cmDosShell.
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  void shutDown() override;

  // The desktop's visible tileable windows arranged in pixels inside the
  // tile rectangle, moved unseen and the desktop drawn once; the desktop's
  // tileError when they do not fit.
  void cascade();
  void tile();
  virtual fw::TRect getTileRect();
  // The command interpreter: $COMSPEC, else the user's $SHELL, with no
  // arguments.
  virtual void dosShell();
  // Runs an outside program with the system-error box, the graphic mouse and
  // graphics shut down around it, then draws everything again. A program
  // that cannot run returns at once to the redrawn application.
  void execProgram(const std::string& path, const std::string& cmdLine);
  // Around an outside program: the graphics driver taken down before it and
  // brought back after it, and the line written on the text screen before it
  // runs (nothing here).
  virtual void doneGraphDriver() {}
  virtual void initGraphDriver() {}
  virtual void writeShellMsg() {}

  // The system font: "SYSFONT" of the resource file, else the adapter's
  // character set (8x16 on a VGA, 8x14 otherwise).
  static void InitSysFont();
  // The resource file: the program file's bundle when none was set.
  static void InitResourceFile();
};

// The desktop background: one palette entry (application entry 8).
class TGwBackground : public fw::TBackground {
 public:
  explicit TGwBackground(const fw::TRect& bounds);
  const fw::TPalette& getPalette() const override;
};

// The streams of the layer's own types.
void RegisterGwTypes();

// The layer's heap-error function, put in front of the one installed when
// the application starts: size 0 gives null; otherwise the one before it is
// asked, and unless it answers "again" the resource file drops cached
// objects nobody holds (its answer, or "give null" without one).
int GwHeapError(size_t size);

}  // namespace gw
