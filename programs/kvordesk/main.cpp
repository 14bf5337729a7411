// Entry of the workbench: one application, run until quit. The application is
// destroyed on every way out, also when the program is ended from inside run().
#include <memory>

#include "editor_app.h"

int kvordesk_main() {
  auto destroy = [](kvordesk::TEditorApp* a) { fw::destroy(a); };
  std::unique_ptr<kvordesk::TEditorApp, decltype(destroy)> app(new kvordesk::TEditorApp, destroy);
  app->run();
  return 0;
}
