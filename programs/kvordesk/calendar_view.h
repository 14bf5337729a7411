// TCalendarView: one month's page, Sunday first, today highlighted; the
// triangles, "+"/"-" and the arrows page through the months.
#pragma once

#include <cstdint>

#include "framework/view.h"

namespace kvordesk {

class TCalendarView : public fw::TView {
 public:
  explicit TCalendarView(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;

  uint16_t days = 0, month, year, curDay, curMonth, curYear;

 private:
  void nextMonth();
  void previousMonth();
};

}  // namespace kvordesk
