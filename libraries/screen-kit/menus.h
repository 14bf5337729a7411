// The two menus of the kit programs: the framed column of items (Up/Down,
// Enter, Esc) and the framed bar of items (Left/Right, Enter only). Items
// carry their own blanks and are cut to the profile's item width.
#pragma once

#include <string_view>
#include <vector>

namespace kit {

using MenuItems = std::vector<std::string_view>;

// Items drawn from column `x`, the frame's top line on row `y`. Returns the
// chosen item 1..n, or 0 after Esc; Esc clears exactly the menu's frame and
// leaves the output window at rows 1..24 for the rest of the run.
int ColumnMenu(int x, int y, const MenuItems &items);

// Items on screen row `row`, `start` highlighted first. Returns the chosen
// item 1..n. The colours are left as the last drawing set them.
int BarMenu(int row, const MenuItems &items, int start);

// The bar's geometry under the running profile: the column of every item.
std::vector<int> BarColumns(const MenuItems &items);

}  // namespace kit
