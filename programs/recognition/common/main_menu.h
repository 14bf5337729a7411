// The frame of the recognition programs: the title screen, then the menu bar
// on a cleared white-on-black screen, again and again.
#pragma once

#include <functional>

#include "screen-kit/menus.h"
#include "screen-kit/profile.h"

namespace recognition {

// Starts the kit with `profile`, shows the title and runs the bar of `items` on
// row 2, each time from the item chosen last; `act` gets the choice 1..n-1,
// and the last item asks whether to end the run.
[[noreturn]] void RunMainMenu(const kit::Profile& profile, const kit::MenuItems& items,
                              const std::function<void(int)>& act);

}  // namespace recognition
