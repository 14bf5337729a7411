// The dialogs the program takes from its resource file, built in code for
// a run whose resource file lacks them: the message dialogs, the new-model
// dialog, the report-save dialog, the model file dialogs and the
// change-directory and about dialogs.
#pragma once

#include <string_view>

namespace fw {
class TDialog;
}

namespace voradex {

// A new dialog for the resource key, or null for a key without one.
fw::TDialog* BuildFallbackDialog(std::string_view key);

}  // namespace voradex
