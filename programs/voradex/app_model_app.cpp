// The application object, its desktop and background, and its bars.
#include "app_model_app.h"

#include <cstdio>

#include "app_background.h"
#include "app_shell.h"
#include "app_status_line.h"
#include "framework/constants.h"
#include "framework/desktop.h"
#include "framework/menu_view.h"
#include "framework/status_line.h"
#include "gw/bgi_driver.h"
#include "gw/menus.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/view_services.h"
#include "menus.h"

namespace voradex {

namespace {

constexpr int kBarHeight = 16;  // the system font's 14 pixels + 2

fw::TMenuBar* InitMenuBar(fw::TRect r) {
  r.b.y = r.a.y + kBarHeight;
  return new gw::TGwMenuBar(r, ModelMenu());
}

fw::TStatusLine* InitStatusLine(fw::TRect r) {
  r.a.y = r.b.y - kBarHeight;
  return new TModelStatusLine(r, ModelStatusDefs());
}

fw::TDeskTop* InitDesktop(fw::TRect r) {
  if (fw::TProgram::menuBar) r.a.y = fw::TProgram::menuBar->size.y;
  if (fw::TProgram::statusLine) r.b.y = fw::TProgram::statusLine->origin.y;
  auto* d = new fw::TDeskTop(r);
  d->remove(d->background);
  fw::destroy(d->background);
  d->background = new TModelBackground(d->getExtent());
  d->insertBefore(d->background, nullptr);
  return d;
}

}  // namespace

void TModelBackground::draw() {
  int h = BackgroundBandHeight(size.y);
  fw::TPoint org = gw::ScreenOrigin(*this);
  for (int k = 0, top = 0; top < size.y; ++k, top += h) {
    auto pattern = DitherPattern(k);
    fw::TRect band(0, top, size.x, top + h);
    band.move(org.x, org.y);
    // Each band is one bar: its pattern starts at the band's top left, so
    // that every band shows its own density whatever its height.
    gw::DrawClipped(
        fw::TRect(0, top, size.x, top + h),
        [&](const fw::TRect&) {
          gw::GrSetFillPattern(pattern.data(), 1, 0);
          gw::GrBar(band.a.x, band.a.y, band.b.x - 1, band.b.y - 1, 1);
        },
        *this);
  }
  gw::GrSetFillStyle(1, 1, 0);
  gw::GrSetColor(0);
}

TModelApp::TModelApp(std::string programDir)
    : gw::TGwApplication(10, &InitStatusLine, &InitMenuBar, &InitDesktop),
      screens_(std::make_unique<GwScreens>()),
      session_(std::make_unique<ModelSession>(*screens_, std::move(programDir))) {
  session_->Start();
}

void TModelApp::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evCommand && session_->Run(event.message.command))
    event.message.command = fw::cmQuit;
  bool key = event.what == fw::evKeyDown;
  gw::TGwApplication::handleEvent(event);
  // A bar's hot key comes back as a command once the bars have seen it, so
  // it goes round again to reach the commands above.
  if (key && event.what == fw::evCommand) {
    putEvent(event);
    clearEvent(event);
  }
}

}  // namespace voradex

namespace voradex {

void TModelApp::doneGraphDriver() {
  gw::DoneGraphics();
  driver_.reset();
}

void TModelApp::initGraphDriver() {
  driver_.reset(gw::LoadResource("BGIDRIVER70"));
  int graphDriver = 3, graphMode = 1;
  gw::InitGraphics(graphDriver, graphMode, "");
}

void TModelApp::writeShellMsg() {
  std::string_view hello = ShellGreeting();
  std::fwrite(hello.data(), 1, hello.size(), stdout);
  std::fflush(stdout);
}

}  // namespace voradex
