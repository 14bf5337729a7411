// Opening the window front end: its module is loaded only now, so a program
// that never opens a window never loads a display or audio library.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "pc/cp866.h"
#include "pc/keys.h"
#include "pc/video.h"
#include "pc/window.h"
#include "pc/window_module.h"

namespace pc {
namespace {

// The module calls back into the machine; these keep every piece it uses
// linked into every program.
[[gnu::used]] const void* const kUsedByTheWindow[] = {
    reinterpret_cast<const void*>(&rom_font),
    reinterpret_cast<const void*>(&attribute_colour),
    reinterpret_cast<const void*>(&key_for_char),
    reinterpret_cast<const void*>(&named_key),
    reinterpret_cast<const void*>(&cp866::glyph_utf8),
    reinterpret_cast<const void*>(&cp866::from_unicode),
    reinterpret_cast<const void*>(&cp866::decode_utf8),
};

std::string program_dir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

}  // namespace

std::string window_module_path() {
  return program_dir() + "/" + kWindowModuleDir + "/" + kWindowModuleFile;
}

std::unique_ptr<FrontEnd> open_window_module(const std::string& path, Machine& m,
                                             std::string& why) {
  // Kept open for good: the front end's code lives there.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    why = "the window module cannot be loaded: " + std::string(e ? e : path);
    return nullptr;
  }
  auto* abi = static_cast<const uint32_t*>(dlsym(h, "pc_window_module_abi"));
  auto* open =
      reinterpret_cast<decltype(&pc_window_module_open)>(dlsym(h, "pc_window_module_open"));
  if (!abi || !open || *abi != kWindowModuleAbi) {
    why = path + " is not this build's window module";
    return nullptr;
  }
  return std::unique_ptr<FrontEnd>(open(&m, &why));
}

std::unique_ptr<FrontEnd> make_window_front_end(Machine& m, std::string& why) {
  // Only a desktop session counts; the window could otherwise take over a console.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
      !std::getenv("WAYLAND_DISPLAY")) {
    why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  return open_window_module(window_module_path(), m, why);
}

}  // namespace pc

#if defined(__SANITIZE_ADDRESS__)
// The desktop bus library the window's SDL loads keeps a buffer until the process ends.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif
