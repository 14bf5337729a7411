// Commands of the initial-data dialogs.
#pragma once

#include <cstdint>

namespace kvordesk::initcmd {

inline constexpr uint16_t cmUsl = 120;
inline constexpr uint16_t cmKrit = 121;
inline constexpr uint16_t cmAlt = 122;
inline constexpr uint16_t cmVer = 123;
inline constexpr uint16_t cmLpr = 124;
inline constexpr uint16_t cmZnach = 125;
inline constexpr uint16_t cmNextZnach = 126;
inline constexpr uint16_t cmPrevZnach = 127;
inline constexpr uint16_t cmOk = 128;  // the main dialog's OK: a valid task
inline constexpr uint16_t cmTaskNew = 129;
// The framework's own OK and Cancel.
inline constexpr uint16_t cmOK = 10;
inline constexpr uint16_t cmCancel = 11;

}  // namespace kvordesk::initcmd
