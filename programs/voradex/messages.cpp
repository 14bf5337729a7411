// The message kinds' dialogs and the layout of the message text.
#include "messages.h"

#include <algorithm>

namespace voradex {

std::string_view MessageDialogName(int16_t kind) {
  switch (kind) {
    case 0:
      return "MsgWarningDialog";
    case 1:
      return "MsgErrorDialog";
    case 2:
      return "MsgInfoDialog";
    case 3:
      return "MsgConfirmDialog";
    case 5:
      return "MsgCriticalDialog";
    default:
      return {};
  }
}

fw::TRect MessageTextBounds(int16_t lines) {
  int shown = std::clamp<int>(lines, 1, 3);
  return fw::TRect(65, 50 - 8 * shown, 310, 75);
}

}  // namespace voradex
