// TReportWindow: a window showing a report in its viewer with both scroll
// bars; Esc closes it, Alt+S writes the report to a text file.
#pragma once

#include <string_view>

#include "framework/window.h"
#include "gw/stream.h"
#include "report.h"
#include "report_window_viewer.h"

namespace voradex {

class AppScreens;

inline constexpr uint16_t kbAltS = 0x1F00;

class TReportWindow : public fw::TWindow, public gw::TStreamable {
 public:
  static constexpr uint16_t kStreamId = 50001;

  TReportWindow(const fw::TRect& bounds, std::string_view title);
  // The window's record, then the reference to its viewer.
  uint16_t streamId() const override { return kStreamId; }
  void store(gw::TStream& s) const override;
  static gw::TStreamable* load(gw::TStream& s);
  void handleEvent(fw::TEvent& event) override;

  // The report-save command; set by whoever runs the window.
  AppScreens* screens = nullptr;
  TReportViewer* viewer = nullptr;
};

// A report's window as the check, use and build commands show it: centred,
// frame border 2, help context 2003, with the report's lines.
TReportWindow* MakeReportWindow(const Report& r);

// Registers the report window and its viewer (50001, 50000).
void RegisterReport();

}  // namespace voradex
