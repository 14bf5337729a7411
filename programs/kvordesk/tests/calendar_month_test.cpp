// Weekdays, month lengths, paging and the page text of the calendar.
#include "calendar_month.h"

#include <gtest/gtest.h>

#include <chrono>

#include "pc/cp866.h"

namespace kvordesk {
namespace {

namespace chr = std::chrono;

// Checks the calendar's arithmetic against std::chrono and its page layout against known months.
// The weekday test walks every date from year 1 to 9999; the others pick leap years, year borders
// and months whose shape is known.
TEST(CalendarMonth, WeekdayAgreesWithTheGregorianCalendarForEveryDate) {
  const chr::sys_days first = chr::year{1} / 1 / 1;
  const chr::sys_days last = chr::year{9999} / 12 / 31;
  int failures = 0;
  for (chr::sys_days d = first; d <= last; d += chr::days{1}) {
    const chr::year_month_day ymd{d};
    const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int year = static_cast<int>(ymd.year());
    // c_encoding counts from Sunday as 0, so dayOfWeek must number the days the same way.
    if (dayOfWeek(day, month, year) != static_cast<int>(chr::weekday{d}.c_encoding())) {
      ADD_FAILURE() << day << "." << month << "." << year;
      // The sixth mismatch ends the walk, so a general error does not report millions of dates.
      if (++failures > 5) break;
    }
  }
}

TEST(CalendarMonth, FebruaryLengthFollowsTheGregorianRule) {
  struct Case {
    // Century years are leap only when divisible by 400: 1900 and 2100 have 28 days, 2000 and 2400
    // have 29.
    int year, days;
  } cases[] = {{1900, 28}, {2000, 29}, {2023, 28}, {2024, 29}, {2100, 28}, {2400, 29}, {4, 29}};
  for (const Case& c : cases) {
    EXPECT_EQ(monthLength(2, c.year), c.days) << c.year;
    const MonthGrid g = monthGrid(2, c.year);
    int most = 0;
    for (const auto& w : g)
      for (int d : w) most = std::max(most, d);
    // Blank cells hold 0, so the largest entry is the last day the grid shows; this ties monthGrid
    // to the same rule as monthLength.
    EXPECT_EQ(most, c.days) << c.year;
  }
  EXPECT_EQ(monthLength(12, 2024), 31);
  EXPECT_EQ(monthLength(4, 2024), 30);
}

TEST(CalendarMonth, PagingCrossesYearsAndStaysWithinRange) {
  struct Case {
    uint16_t month, year;
    bool forward;
    uint16_t wantMonth, wantYear;
  } cases[] = {
      {12, 2024, true, 1, 2025},  {1, 2025, false, 12, 2024}, {6, 2024, true, 7, 2024},
      {6, 2024, false, 5, 2024},  {12, 9999, true, 12, 9999}, {1, 1, false, 1, 1},
      {11, 9999, true, 12, 9999}, {2, 1, false, 1, 1},
  };
  for (const Case& c : cases) {
    CalendarPage p{c.month, c.year};
    // At 12.9999 and 1.1 the page must stay where it is, with neither month nor year changed.
    c.forward ? p.next() : p.previous();
    EXPECT_EQ(p.month, c.wantMonth) << c.month << "/" << c.year;
    EXPECT_EQ(p.year, c.wantYear) << c.month << "/" << c.year;
  }
}

TEST(CalendarMonth, PageOfJanuary1990) {
  const auto lines = calendarLines(1, 1990);
  const char* want[8] = {
      "   Январь 1990 ▲  ▼   ", "Вс Пн Вт Ср Чт Пт Сб  ", "    1  2  3  4  5  6  ",
      " 7  8  9 10 11 12 13  ", "14 15 16 17 18 19 20  ", "21 22 23 24 25 26 27  ",
      "28 29 30 31           ", "                      ",
  };
  for (int i = 0; i < 8; ++i) {
    // The size is taken in code page 866, one byte per character, so it is also the width on
    // screen.
    EXPECT_EQ(lines[i].size(), 22u);
    EXPECT_EQ(pc::cp866::to_utf8(lines[i]), want[i]) << i;
  }
}

TEST(CalendarMonth, SixWeekMonthFillsTheLastRow) {
  // August 2020 begins on a Saturday and needs all six rows.
  const MonthGrid g = monthGrid(8, 2020);
  EXPECT_EQ(g[0][6], 1);
  EXPECT_EQ(g[0][5], 0);
  EXPECT_EQ(g[5][0], 30);
  EXPECT_EQ(g[5][1], 31);
  EXPECT_EQ(g[5][2], 0);
}

}  // namespace
}  // namespace kvordesk
