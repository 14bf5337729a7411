// The window front end is a module of its own, opened at run time only when
// a program opens a window, so the programs start without a display or audio
// library. This is what the program and the module agree on.
#pragma once

#include <cstdint>
#include <string>

#include "pc/frontend.h"
#include "pc/machine.h"

namespace pc {

// The module's file, in ../lib/kvorsuite/ from the program's directory.
inline constexpr const char* kWindowModuleDir = "../lib/kvorsuite";
inline constexpr const char* kWindowModuleFile = "pc-window.so";

// A module built against another machine layout must not be used.
inline constexpr uint32_t kWindowModuleAbi =
    static_cast<uint32_t>(1000 * 1 + sizeof(Machine) * 7 + sizeof(FrontEnd));

}  // namespace pc

extern "C" {
// The module's ABI stamp (kWindowModuleAbi as the module was built).
extern const uint32_t pc_window_module_abi;
// Opens the window; null with the reason in *why when no display can be opened.
pc::FrontEnd* pc_window_module_open(pc::Machine* m, std::string* why);
}
