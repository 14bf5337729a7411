// TModelApp: the program's application object on the graphics layer. It
// builds the menu bar, the shaded desktop and the status line, hands every
// command to the model session and then to the layer's own handling.
#pragma once

#include <memory>
#include <string>

#include "app_gw_screens.h"
#include "app_session.h"
#include "app_view_bindings.h"
#include "gw/application.h"
#include "gw/stream.h"

namespace voradex {

// The desktop's background: bands of ever denser dither, top to bottom.
class TModelBackground : public gw::TGwBackground {
 public:
  using gw::TGwBackground::TGwBackground;
  void draw() override;
};

class TModelApp : public gw::TGwApplication {
 public:
  explicit TModelApp(std::string programDir);
  void handleEvent(fw::TEvent& event) override;
  ModelSession& Session() { return *session_; }
  // The graphics driver object, released before a DOS shell and loaded
  // again after it.
  void SetDriver(std::unique_ptr<gw::TStreamable> driver) { driver_ = std::move(driver); }
  void doneGraphDriver() override;
  void initGraphDriver() override;
  void writeShellMsg() override;

 private:
  std::unique_ptr<gw::TStreamable> driver_;
  ViewBindings bindings_;
  std::unique_ptr<GwScreens> screens_;
  std::unique_ptr<ModelSession> session_;
};

}  // namespace voradex
