// Month arithmetic and the page text of the calendar window.
#include "calendar_month.h"

#include <cstdio>
#include <string_view>

#include "pc/cp866.h"

namespace kvordesk {

using namespace pc::literals;

namespace {

// Computes weekdays and month lengths and turns them into a grid of day numbers, which is then
// printed as text lines. The weekday of the 1st places the whole month, so the leap-year rule and
// the weekday formula have to agree. Months count from 1, and entry 0 of both tables is only
// padding.
constexpr std::array<std::string_view, 13> monthNames = {
    "",        "Январь"_cp, "Февраль"_cp,  "Март"_cp,    "Апрель"_cp, "Май"_cp,    "Июнь"_cp,
    "Июль"_cp, "Август"_cp, "Сентябрь"_cp, "Октябрь"_cp, "Ноябрь"_cp, "Декабрь"_cp};
constexpr std::array<int, 13> daysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

}  // namespace

int dayOfWeek(int day, int month, int year) {
  // The formula counts March as month 1, so January and February become months 11 and 12 of the
  // year before, which puts the leap day at the year's end.
  if (month < 3) {
    month += 10;
    year -= 1;
  } else {
    month -= 2;
  }
  const int century = year / 100;
  const int yr = year % 100;
  // For 1 January 2000 the month is 11 and the year 1999: 28 + 1 + 99 + 24 + 4 - 38 = 118, and 118
  // % 7 = 6, Saturday.
  int dw = ((26 * month - 2) / 10 + day + yr + yr / 4 + century / 4 - 2 * century) % 7;
  // The century term can make the sum negative, and % keeps that sign: 1 March 2000 gives -32,
  // then -4, then 3, Wednesday.
  if (dw < 0) dw += 7;
  return dw;
}

// Every fourth year, but not the hundredth unless also the four-hundredth,
// so the grid agrees with the weekday rule above.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int month, int year) {
  return daysInMonth[static_cast<std::size_t>(month)] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

void CalendarPage::next() {
  if (month < 12) {
    // December of the last year matches neither branch, so the page stays put.
    ++month;
  } else if (year < kLastYear) {
    month = 1;
    ++year;
  }
}

void CalendarPage::previous() {
  if (month > 1) {
    --month;
  } else if (year > kFirstYear) {
    month = 12;
    --year;
  }
}

MonthGrid monthGrid(int month, int year) {
  MonthGrid grid{};
  // Starts at or before the 1st so that day 1 falls under its weekday: January 2000 starts at -5,
  // leaving six empty cells. At most 6 + 31 = 37 of the 42 cells are needed.
  int current = 1 - dayOfWeek(1, month, year);
  const int length = monthLength(month, year);
  for (auto& week : grid)
    for (int& cell : week) {
      cell = current >= 1 && current <= length ? current : 0;
      ++current;
    }
  return grid;
}

std::array<std::string, 8> calendarLines(int month, int year) {
  std::array<std::string, 8> lines;
  for (auto& l : lines) l.assign(22, ' ');
  char head[32];
  // Name, space, year and space fill exactly the 15 columns copied below, just short of the first
  // triangle.
  std::snprintf(head, sizeof head, "%9s %4d ", monthNames[static_cast<std::size_t>(month)].data(),
                year);
  lines[0].replace(0, 15, head, 15);
  lines[0][kCalendarUpColumn] = 30;
  lines[0][kCalendarDownColumn] = 31;
  const std::string_view days = "Вс Пн Вт Ср Чт Пт Сб"_cp;
  lines[1].replace(0, days.size(), days);
  const MonthGrid grid = monthGrid(month, year);
  for (int w = 0; w < 6; ++w)
    for (int j = 0; j < 7; ++j) {
      const int d = grid[static_cast<std::size_t>(w)][static_cast<std::size_t>(j)];
      if (d == 0) continue;
      char cell[8];
      std::snprintf(cell, sizeof cell, "%2d", d);
      // Copies two digits without the terminator; the third column of the cell stays blank as a
      // separator.
      lines[static_cast<std::size_t>(w + 2)].replace(static_cast<std::size_t>(3 * j), 2, cell, 2);
    }
  return lines;
}

}  // namespace kvordesk
