// The prompts of the recognition programs: the new task's counts in the box
// (5,5)-(75,20), and the features of an object to recognise.
#pragma once

#include <functional>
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

// Reads one feature value into `value`, setting `escaped` on Esc.
using FeatureField = std::function<void(int feature, double& value, bool& escaped)>;

// "Признак i: " and its field for i = 1..n, from the cursor down, with
// "Возврат - ESC" on row 24; Esc steps back to the previous feature (blanking
// its line). Returns false on Esc at the first feature.
bool AskFeatures(int n, std::span<double> x, const FeatureField& read);

}  // namespace recognition
