// The application of the graphics layer: the framework's application run in
// EGA/VGA graphics with pixel coordinates. Start-up turns the view layer on
// before any view is made, opens the resource file, provides the system font
// and builds the status line, menu bar and desktop at the screen's size.
#pragma once

#include <cstdint>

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
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  void shutDown() override;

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

}  // namespace gw
