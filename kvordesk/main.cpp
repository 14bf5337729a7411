// Entry of the workbench: one application, run until quit.
#include "editor_app.h"

int kvordesk_main() {
  auto* app = new kvordesk::TEditorApp;
  app->run();
  fw::destroy(app);
  return 0;
}
