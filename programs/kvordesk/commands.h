// Command numbers of the workbench (the framework's own are in fw::).
#pragma once

#include <cstdint>

namespace kvordesk {

// Gives each workbench command its own number between 100 and 129, with 114 and 116 unassigned. A
// new one must also differ from cmCalcButton (200) and cmCharFocused (910), which are carried in
// the same event field.
inline constexpr uint16_t cmAboutCmd = 100, cmPuzzleCmd = 101, cmCalendarCmd = 102,
                          cmAsciiCmd = 103, cmCalcCmd = 104, cmOpenCmd = 105, cmChDirCmd = 106,
                          cmDOS_Cmd = 107, cmMouseCmd = 108, cmColorCmd = 109, cmSaveCmd = 110,
                          cmRestoreCmd = 111, cmNew = 112, cmShowClip = 113, cmInitData = 115,
                          cmDecision = 117, cmTaskSave = 118, cmTaskLoad = 119, cmUsl = 120,
                          cmKrit = 121, cmAlt = 122, cmVer = 123, cmLpr = 124, cmZnach = 125,
                          cmNextZnach = 126, cmPrevZnach = 127, cmOk = 128, cmTaskNew = 129;

}  // namespace kvordesk
