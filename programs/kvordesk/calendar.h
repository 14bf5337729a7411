// TCalendarWindow: the small cyan window holding the month page.
#pragma once

#include "framework/window.h"

namespace kvordesk {

class TCalendarWindow : public fw::TWindow {
 public:
  TCalendarWindow();
};

}  // namespace kvordesk
