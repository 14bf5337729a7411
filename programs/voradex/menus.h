// The content of the program's menu bar and status line as data: the menu
// tree with its key texts, keys, commands and help contexts, the two status
// definitions, and the hint shown for every help context.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/menu.h"
#include "framework/status_line.h"

namespace voradex {

// Keys of the menu that the view layer does not name.
inline constexpr uint16_t kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF5 = 0x6C00, kbAltF7 = 0x6E00,
                          kbAltF8 = 0x6F00, kbAltF9 = 0x7000;

// Help contexts the program's own views carry.
inline constexpr uint16_t hcDataDialog = 1111, hcParamDialog = 1131, hcProgress = 2001,
                          hcHelpWindow = 2002, hcReportWindow = 2003;

// Five menus; every item's help context is its command.
fw::TMenu ModelMenu();
// Context 0: help, exit and menu keys; contexts 100..200 (open menus): exit.
std::vector<fw::TStatusDef> ModelStatusDefs();
// The status line's hint for a help context (empty when it has none).
std::string_view ModelHint(uint16_t context);

}  // namespace voradex
