// The new-task prompts of the recognition programs, in the box (5,5)-(75,20).
#pragma once

#include <span>
#include <string_view>

namespace recognition {

// Clears the screen and draws the prompts' box.
void OpenTaskBox();

// "`what` (lo -hi): " at column 6 of `row`, then a count in lo..hi. Returns
// false on Esc.
bool AskCount(int row, std::string_view what, int lo, int hi, int& value);

// Asks the object count of each class in 1..max under a line naming the limit
// on row 8: "Класс i: " at column 6 of rows 9..; Esc steps back to the
// previous class (blanking both rows). Returns false on Esc at the first class.
bool AskClassCounts(int classes, int max, std::span<int> counts);

}  // namespace recognition
