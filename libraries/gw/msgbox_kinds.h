// The kinds and buttons of the graphic message box: the title and icon key
// of each kind, and the title and command of each button bit in the order
// the buttons appear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

inline constexpr uint16_t mfWarning = 0, mfError = 1, mfInformation = 2, mfConfirmation = 3;
inline constexpr uint16_t mfGwYes = 0x0100, mfGwNo = 0x0200, mfGwContinue = 0x0400,
                          mfGwRetry = 0x0800, mfGwCancel = 0x1000, mfGwAbort = 0x2000;

struct MsgBoxButton {
  std::string title;
  uint16_t command;
};

// Title and icon key of the kind in the low two bits.
std::string MsgBoxTitle(uint16_t options);
std::string MsgBoxIconKey(uint16_t options);
// The buttons the options ask for, in display order.
std::vector<MsgBoxButton> MsgBoxButtons(uint16_t options);

// The text of a critical error (0..15) with its drive (0 = A).
std::string SysErrorText(int errorCode, uint8_t drive);

}  // namespace gw
