// The program's status line and the context it follows.
#include "app_status_line.h"

#include "app_help_context.h"
#include "framework/program.h"
#include "menus.h"

namespace voradex {

// Both update and FollowHelpContext end in Follow, which keeps the context that hint reads later.
std::string TModelStatusLine::hint(uint16_t) { return std::string(ModelHint(context_)); }

void TModelStatusLine::update() { Follow(CurrentHelpContext()); }

void TModelStatusLine::Follow(uint16_t context) {
  const std::vector<fw::TStatusItem>* chosen = nullptr;
  for (const auto& d : defs)
    if (context >= d.min && context <= d.max) {
      // The first matching range wins, ends included; without a match chosen stays null.
      chosen = &d.items;
      break;
    }
  // One range can serve contexts with different hints, so equal items alone don't excuse the
  // redraw.
  if (chosen == items && context == context_) return;
  items = chosen;
  context_ = context;
  drawView();
}

void FollowHelpContext() {
  if (auto* line = dynamic_cast<TModelStatusLine*>(fw::TProgram::statusLine))
    line->Follow(CurrentHelpContext());
}

}  // namespace voradex
