// A page of the class-paged training grid: one class's objects by features.
#pragma once

#include <functional>
#include <string_view>

namespace recognition {

// The grid of class `page`'s `rows` objects by `columns` features under its
// title, the page keys on row 24 (with `note`, when given, on row 23) and
// every object's values, `value(row, column)` from 1.
void DrawClassPage(int page, int rows, int columns, const std::function<double(int, int)>& value,
                   std::string_view note = {});

}  // namespace recognition
