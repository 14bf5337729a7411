// Opening the window: without its module or without a display the program
// gets the reason, and nothing of the window is loaded.
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <string>

#include "pc/machine.h"
#include "pc/window.h"

namespace {

bool loaded(const char* part) {
  struct Look {
    const char* part;
    bool found = false;
  } look{part};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* l = static_cast<Look*>(data);
        if (info->dlpi_name && std::string(info->dlpi_name).find(l->part) != std::string::npos)
          l->found = true;
        return 0;
      },
      &look);
  return look.found;
}

TEST(WindowLoader, AMissingModuleIsAReason) {
  pc::Machine m("probe");
  std::string why;
  EXPECT_FALSE(pc::open_window_module("/nonexistent/pc-window.so", m, why));
  EXPECT_NE(why.find("window module"), std::string::npos) << why;
}

TEST(WindowLoader, NoDisplayLoadsNothing) {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(v);
  pc::Machine m("probe");
  std::string why;
  EXPECT_FALSE(pc::make_window_front_end(m, why));
  EXPECT_EQ(why, "neither DISPLAY nor WAYLAND_DISPLAY is set");
  EXPECT_FALSE(loaded("SDL2"));
  EXPECT_FALSE(loaded("pc-window"));
  // The module sits where programs look for it.
  EXPECT_NE(pc::window_module_path().find("/../lib/kvorsuite/pc-window.so"), std::string::npos);
}

}  // namespace
