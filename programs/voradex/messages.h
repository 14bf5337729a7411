// The message dialogs: which dialog of the resource bundle serves a message
// kind, and where the message's text goes inside it. ShowMessage fills the
// cached dialog, runs it on the desktop and leaves it clean again.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/geometry.h"

namespace voradex {

// The resource key of the dialog of a kind (0, 1, 2, 3, 5); empty for others.
std::string_view MessageDialogName(int16_t kind);
// The message text's rectangle in the dialog for `lines` lines (capped at 3).
fw::TRect MessageTextBounds(int16_t lines);

}  // namespace voradex
