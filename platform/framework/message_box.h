// Message boxes: a modal dialog on the desktop with a text and up to four
// buttons; returns the command of the button chosen (Esc: cmCancel). The
// text is shown as given, never used as a format.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/geometry.h"

namespace fw {

inline constexpr uint16_t mfWarning = 0x0000, mfError = 0x0001, mfInformation = 0x0002,
                          mfConfirmation = 0x0003;
inline constexpr uint16_t mfYesButton = 0x0100, mfNoButton = 0x0200, mfOKButton = 0x0400,
                          mfCancelButton = 0x0800;
inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
                          mfOKCancel = mfOKButton | mfCancelButton;

uint16_t messageBox(std::string_view text, uint16_t options);
uint16_t messageBoxRect(const TRect& r, std::string_view text, uint16_t options);

}  // namespace fw
