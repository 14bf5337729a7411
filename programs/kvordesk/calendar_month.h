// The calendar's month arithmetic: weekday of a date, month lengths, paging
// from month to month and the text lines of one month's page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kvordesk {

// 0 = Sunday ... 6 = Saturday, for a Gregorian date.
int dayOfWeek(int day, int month, int year);
bool isLeapYear(int year);
int monthLength(int month, int year);

// The month and year shown; paging keeps the year within 1..9999.
struct CalendarPage {
  uint16_t month;
  uint16_t year;
  void next();
  void previous();
};

// The day shown in each of the six week rows' seven cells, Sunday first;
// 0 for an empty cell.
using MonthGrid = std::array<std::array<int, 7>, 6>;
MonthGrid monthGrid(int month, int year);

// The eight lines of a page, 22 columns each in code page 866: the title
// with the paging triangles at columns 15 and 18, the weekday heading and
// the six week rows with a 3-column cell per day.
std::array<std::string, 8> calendarLines(int month, int year);

inline constexpr int kCalendarUpColumn = 15;
inline constexpr int kCalendarDownColumn = 18;

}  // namespace kvordesk
