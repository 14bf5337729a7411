// TModelStatusLine: the status line with the program's hints, following the
// help context of the open menu item or of the view in front.
#pragma once

#include <string>
#include <vector>

#include "gw/status_line.h"

namespace voradex {

class TModelStatusLine : public gw::TGwStatusLine {
 public:
  using gw::TGwStatusLine::TGwStatusLine;
  std::string hint(uint16_t helpCtx) override;
  // The context of the open menu item or of the view in front.
  void update() override;
  // The keys and hint of `context`; redrawn when they change.
  void Follow(uint16_t context);
  uint16_t Context() const { return context_; }

 private:
  uint16_t context_ = 0;
};

// The application's status line, when it is the program's, follows the
// current help context.
void FollowHelpContext();

}  // namespace voradex
