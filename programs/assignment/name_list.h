// The four-column lists of names in a window: 40 names a page, ten rows of
// four columns of 15, each name in " %-12.13s ".
#pragma once

#include <string>
#include <vector>

#include "screen_window.h"

namespace assignment {

// Page `page` of `names` in `win`, the name at index `current` (if on the
// page) in the window's highlight colour.
void draw_name_page(wlib::ScreenWindow* win, const std::vector<std::string>& names, int page,
                    int current = -1);
// The chooser's move from `index` among `count` names by `key`; returns the
// new index.
int chooser_move(int index, int count, int key);
// Four-column chooser in `win`; the chosen index or -1 (Esc).
int file_chooser(wlib::ScreenWindow* win, const std::vector<std::string>& names);

}  // namespace assignment
