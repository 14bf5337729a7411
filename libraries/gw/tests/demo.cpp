// A desktop of the graphics layer with a window and a dialog-like window
// holding a raised button, for scripted runs and snapshots.
#include <string>

#include "framework/desktop.h"
#include "framework/window.h"
#include "gw/application.h"
#include "gw/font.h"
#include "gw/view_services.h"
#include "pc/cp866.h"

using namespace pc::literals;

namespace {

// A background painted in its colour.
class Background : public gw::TGwBackground {
 public:
  using gw::TGwBackground::TGwBackground;
  void draw() override { gw::FillViewRect(getExtent(), mapColor(1), *this); }
};

// A raised button face with a centred title.
class Button : public fw::TView {
 public:
  Button(const fw::TRect& r, std::string_view title) : fw::TView(r), title_(title) {
    options |= gw::ofGwClipSiblings | gw::ofGwPaletteRoot;
  }
  void draw() override {
    gw::DrawBevel(getExtent(), false, 1, nullptr, *this);
    const gw::TGwFont* f = gw::GetViewFont(this);
    int w = gw::CStrWidth(title_, f);
    gw::WriteViewCTextAt((size.x - w) / 2, (size.y - f->getHeight()) / 2, title_, 0, 0x0400, 0x0707,
                         *this);
  }
  const fw::TPalette& getPalette() const override {
    static const fw::TPalette p("\x07\x08\x0F\x00", 4);  // face, dark, light, edge
    return p;
  }

 private:
  std::string title_;
};

fw::TDeskTop* makeDeskTop(fw::TRect r) {
  auto* d = new fw::TDeskTop(r);
  d->remove(d->background);
  delete d->background;
  d->background = new Background(d->getExtent());
  d->insertBefore(d->background, nullptr);
  return d;
}

}  // namespace

int gw_demo_main() {
  gw::RegisterGwTypes();
  gw::TGwApplication app(13, nullptr, nullptr, &makeDeskTop);
  auto* w = new fw::TWindow(fw::TRect(40, 30, 360, 230), "Окно"_cp, 1);
  app.deskTop->insert(w);
  auto* d = new fw::TWindow(fw::TRect(240, 150, 560, 300), "Диалог"_cp, 0);
  d->palette = fw::wpGrayWindow;
  d->flags = fw::wfMove | fw::wfClose;
  d->insert(new Button(fw::TRect(110, 100, 210, 124), "~О~тмена"_cp));
  app.deskTop->insert(d);
  app.run();
  app.shutDown();
  return 0;
}
